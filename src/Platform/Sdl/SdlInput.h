#pragma once

#include "Engine/Core/Math.h"

union SDL_Event;

namespace ui {
class Input;
}

namespace platform {

/// A window's size in the points that the mouse reports and in the pixels that are drawn.
struct WindowSize {
    engine::Vec2 points;
    engine::Vec2 pixels;
};

/// Passes a touch, mouse or keyboard event on. Fingers and the left button make the same pointer events.
void ForwardInput(const SDL_Event& event, const WindowSize& size, ui::Input& input);

}  // namespace platform
