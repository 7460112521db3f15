/*
 * Draws one player's name and clock through sprites and groups of switchers. ShowActive and
 * SetTimeOut write the same background and time-out group, so the later call decides the look.
 */
#include "Game/Legacy/MatchScreens/PlayerTimer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace legacy {

ENGINE_REGISTER(PlayerTimer, &PlayerTimer::SetTimeOut)

void PlayerTimer::Init(const std::string& nickname) {
    nicknameText->SetText(nickname);
    common::SwitchAll(isPlayerSwitchers, isPlayer);
}

void PlayerTimer::UpdateTime(const std::string& time) {
    timeText->SetText(time);
}

void PlayerTimer::SetTimeOut() {
    bg->SetSprite(bgTimeOut);
    // False selects the side for no time left.
    common::SwitchAll(isTimeOutSwitchers, false);
}

void PlayerTimer::ShowActive(bool isActive) {
    common::SwitchAll(isActiveSwitchers, isActive);
    bg->SetSprite(isActive ? bgActive : bgNotActive);
    common::SwitchAll(isTimeOutSwitchers, true);
}

}  // namespace legacy
