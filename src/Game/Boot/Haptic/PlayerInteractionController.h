#pragma once

#include "Game/Boot/Haptic/HapticController.h"

namespace boot {

/// Lets a template bind a haptic event to any event of its own, such as a control's `tapped`:
///
///     "boot::PlayerInteractionController": {"hapticEvent": "TapUI"}, "ui::Button": {"tapped": ["Play"]}
class PlayerInteractionController final : public engine::Component {
public:
    void Play() { HapticController::Instance()->PlayHaptic(hapticEvent); }

private:
    HapticEvent hapticEvent = HapticEvent::Undefined;

    ENGINE_FIELDS(PlayerInteractionController, hapticEvent)
};

}  // namespace boot
