#pragma once

#include "Engine/Scene/Component.h"

namespace boot {

/// Asks for 60 frames a second on a screen that can show them.
class FrameRate final : public engine::Component {
private:
    void WhenCreated() override;
};

}  // namespace boot
