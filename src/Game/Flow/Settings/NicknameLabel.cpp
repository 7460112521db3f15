/*
 * Copies the player's nickname from the model into a text label.
 */
#include "Game/Flow/Settings/NicknameLabel.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace flow {

ENGINE_REGISTER(NicknameLabel)

void NicknameLabel::UpdateLabelNickname() {
    // Reads the model instead of taking the name as an argument, so the first update and the
    // change event can share it.
    label->SetText(boot::GameDataService::Instance().Player().Nickname());
}

void NicknameLabel::WhenEnabled() {
    boot::GameDataService::Instance().Player().NicknameChanged.SubscribeWhileEnabled(
        this, &NicknameLabel::UpdateLabelNickname);
}

}  // namespace flow
