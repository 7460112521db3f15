#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}  // namespace common
namespace ui {
class Button;
}  // namespace ui

namespace flow {

/// Locks the play button for a stage that the player has not reached.
class PlayButtonController final : public engine::Component {
public:
    void SetState(bool isUnlocked);

private:
    engine::Ref<ui::Button> playButton;
    engine::Ref<engine::SceneObject> lockImage;
    std::vector<engine::Ref<common::AbstractSwitcher>> isLockedSwitcher;

    ENGINE_FIELDS(PlayButtonController, playButton, lockImage, isLockedSwitcher)
};

}  // namespace flow
