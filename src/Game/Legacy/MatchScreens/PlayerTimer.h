#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace legacy {

/// A player's name and clock, lit while it is his move.
class PlayerTimer final : public engine::Component {
public:
    void Init(const std::string& nickname);
    void UpdateTime(const std::string& time);

    /// These three also end the time-out look.
    void ChangeMoveStatus(bool isPlayerToMove) { ShowActive(isPlayerToMove == isPlayer); }
    void SetActive() { ShowActive(true); }
    void UnSetActive() { ShowActive(false); }
    void SetTimeOut();

private:
    void ShowActive(bool isActive);

    bool isPlayer = false;
    engine::Ref<ui::Text> nicknameText;
    engine::Ref<ui::Text> timeText;
    std::vector<engine::Ref<common::AbstractSwitcher>> isPlayerSwitchers;   // player, opponent
    std::vector<engine::Ref<common::AbstractSwitcher>> isActiveSwitchers;   // to move, waiting
    std::vector<engine::Ref<common::AbstractSwitcher>> isTimeOutSwitchers;  // time left, none
    engine::Ref<ui::Image> bg;
    engine::Sprite bgActive;
    engine::Sprite bgNotActive;
    engine::Sprite bgTimeOut;

    ENGINE_FIELDS(PlayerTimer, isPlayer, nicknameText, timeText, isPlayerSwitchers, isActiveSwitchers,
                  isTimeOutSwitchers, bg, bgActive, bgNotActive, bgTimeOut)
};

}  // namespace legacy
