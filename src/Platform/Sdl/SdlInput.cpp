/*
 * Turns SDL events into calls on `ui::Input`. Mouse points and touch shares are both brought to
 * shares of the window, then to pixels counted up from the bottom left, so the input code meets a
 * single coordinate system. Keys go through `ToKey`, and typed characters come separately as text.
 * Other events, and keys that `ToKey` does not know, are dropped without an error.
 */
#include "Platform/Sdl/SdlInput.h"

#include <limits>
#include <optional>

#include <SDL.h>

#include "Engine/Ui/Input.h"

namespace platform {

namespace {

// Finger ids are never negative, so the mouse cannot be mistaken for a finger.
constexpr int MousePointer = -1;

/// `share` runs from (0, 0) at the window's top left to (1, 1).
engine::Vec2 ToScreen(engine::Vec2 share, const WindowSize& size) {
    // SDL counts y downwards and the result counts it upwards: a share of (0.25, 0.25) in 800 by
    // 600 pixels becomes (200, 450).
    return engine::Vec2{share.x, 1 - share.y} * size.pixels;
}

engine::Vec2 MouseToScreen(int x, int y, const WindowSize& size) {
    // The half moves the position to the middle of its point. With 800 points across 1600 pixels,
    // x = 0 gives 0.5 / 800 * 1600 = 1, the middle of the two pixels that the point covers.
    return ToScreen((engine::Vec2{x, y} + 0.5f) / size.points, size);
}

void ForwardFinger(const SDL_TouchFingerEvent& finger, const WindowSize& size, ui::Input& input) {
    // SDL's finger ids have 64 bits. Keeping the low 31 makes a non-negative int that stays the
    // same from touch to release.
    const auto id = static_cast<int>(finger.fingerId & std::numeric_limits<int>::max());
    const engine::Vec2 position = ToScreen({finger.x, finger.y}, size);
    if (finger.type == SDL_FINGERDOWN) {
        input.PointerDown(id, position);
    } else if (finger.type == SDL_FINGERUP) {
        input.PointerUp(id, position);
    } else {
        input.PointerMove(id, position);
    }
}

void ForwardButton(const SDL_MouseButtonEvent& button, const WindowSize& size, ui::Input& input) {
    if (button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const engine::Vec2 position = MouseToScreen(button.x, button.y, size);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        input.PointerDown(MousePointer, position);
    } else {
        input.PointerUp(MousePointer, position);
    }
}

std::optional<ui::Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_BACKSPACE:
            return ui::Key::Backspace;
        case SDLK_DELETE:
            return ui::Key::Delete;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return ui::Key::Enter;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return ui::Key::Escape;
        case SDLK_LEFT:
            return ui::Key::Left;
        case SDLK_RIGHT:
            return ui::Key::Right;
        case SDLK_HOME:
            return ui::Key::Home;
        case SDLK_END:
            return ui::Key::End;
        default:
            return std::nullopt;
    }
}

}  // namespace

void ForwardInput(const SDL_Event& event, const WindowSize& size, ui::Input& input) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            ForwardFinger(event.tfinger, size, input);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ForwardButton(event.button, size, input);
            break;
        case SDL_MOUSEMOTION:
            input.PointerMove(MousePointer, MouseToScreen(event.motion.x, event.motion.y, size));
            break;
        case SDL_MOUSEWHEEL:
            input.Wheel(MouseToScreen(event.wheel.mouseX, event.wheel.mouseY, size), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT:
            input.TypeText(event.text.text);
            break;
        case SDL_KEYDOWN:
            // SDL repeats this event while a key is held, so holding Backspace presses it again
            // and again.
            if (const std::optional<ui::Key> key = ToKey(event.key.keysym.sym)) {
                input.PressKey(*key);
            }
            break;
        default:
            break;
    }
}

}  // namespace platform
