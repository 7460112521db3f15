/*
 * Opens the game's window and turns SDL's event queue into input and lifecycle calls. The window's
 * deleter holds SDL's video and the graphics hold the window, so the renderer goes first, then the
 * window, then the video. `PumpEvents` gives an event to `ForwardInput` first and to
 * `HandleLifecycle` second. The latter keeps `_focused` and `_inBackground` up to date, and the
 * listener hears only of real changes of focus.
 */
#include "Platform/Sdl/SdlWindow.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "Engine/Core/Registry.h"
#include "Engine/Ui/Input.h"
#include "Platform/Sdl/SdlHandles.h"
#include "Platform/Sdl/SdlInput.h"

namespace platform {

namespace {

/// Keeps SDL's video running while it lives.
struct Video {
    Video() {
        SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait");
        // Without this hint and the next, SDL would also report a touch as a mouse click, or a
        // click as a touch, and one tap would reach `ui::Input` as two pointers.
        SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
        SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
        // The click that brings the window to the front also counts as a click in the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        // If this throws, the destructor does not run, so there is no quit without a matching
        // start.
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            throw SdlError("find a display");
        }
    }
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

/// Without a display SDL quietly falls back on a driver that shows nothing.
void RequireDisplay() {
    // The driver's name is null until SDL's video has started, so a `Video` must be alive here.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    const bool chosenByUser = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if ((driver == "offscreen" || driver == "dummy") && !chosenByUser) {
        throw std::runtime_error("Cannot find a display to open the window on");
    }
}

glm::ivec2 FitToDisplay(glm::ivec2 size) {
    constexpr float ShareLeftByWindowFrame = 0.94f;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return size;
    }
    // One factor for both sides keeps the proportions, and the 1 keeps the window from growing.
    // For 1080 by 1920 on a usable 1920 by 1040, the height decides: 1040 * 0.94 / 1920 is about
    // 0.509, which gives 550 by 978.
    const engine::Vec2 room = engine::Vec2{usable.w, usable.h} * ShareLeftByWindowFrame / engine::Vec2(size);
    return glm::max(glm::round(engine::Vec2(size) * std::min({1.f, room.x, room.y})), 1.f);
}

std::shared_ptr<SDL_Window> Open(const std::string& title, glm::ivec2 wantedSize) {
    const auto video = std::make_shared<Video>();
    RequireDisplay();
    const glm::ivec2 size = FitToDisplay(wantedSize);
    // Hidden until the renderer is made, which may replace the window with one that suits its driver.
    constexpr Uint32 Flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN;
    auto window = Own(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                       size.y, Flags),
                      "open the window");
    // The deleter's copy of `video` keeps SDL's video running until the window has been destroyed.
    return {window.release(), [video](SDL_Window* done) { SDL_DestroyWindow(done); }};
}

/// A trackpad reports fingers too, but they are not on the screen.
bool IsFromTrackpad(const SDL_Event& event) {
    const bool isFinger =
        event.type == SDL_FINGERDOWN || event.type == SDL_FINGERMOTION || event.type == SDL_FINGERUP;
    return isFinger && SDL_GetTouchDeviceType(event.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT;
}

/// On a phone this shows and hides the keyboard.
void SetTextInput(bool wanted) {
    // This runs on each pump, so SDL is called only when its state differs from the wish.
    if (wanted && !SDL_IsTextInputActive()) {
        SDL_StartTextInput();
    } else if (!wanted && SDL_IsTextInputActive()) {
        SDL_StopTextInput();
    }
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, glm::ivec2 size)
    : _window(Open(title, size)), _graphics(std::make_shared<WindowGraphics>(_window)) {
    SDL_ShowWindow(_window.get());
}

bool SdlWindow::IsVisible() const {
    return !_inBackground && (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) == 0;
}

int SdlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
    // The mode starts zeroed, so a failed query ends in the fallback too.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void SdlWindow::PumpEvents(IWindowListener& listener) {
    ui::Input& input = engine::Single<ui::Input>();
    // The wish is read before the events, so a change that they cause takes effect at the next
    // call.
    SetTextInput(input.WantsText());
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (IsFromTrackpad(event)) {
            continue;
        }
        glm::ivec2 points{1, 1};
        SDL_GetWindowSize(_window.get(), &points.x, &points.y);
        // Sizes of at least 1 keep the mouse conversion from dividing by zero.
        ForwardInput(event, {glm::max(points, 1), _graphics->PixelSize()}, input);
        HandleLifecycle(event, listener);
    }
}

void SdlWindow::HandleLifecycle(const SDL_Event& event, IWindowListener& listener) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            listener.OnQuitRequested();
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            _inBackground = event.type == SDL_APP_WILLENTERBACKGROUND;
            SetFocused(!_inBackground, listener);
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
                SetFocused(true, listener);
            } else if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                SetFocused(false, listener);
            }
            break;
        default:
            break;
    }
}

void SdlWindow::SetFocused(bool focused, IWindowListener& listener) {
    // The system may report one change twice, as a window event and as an app event; the second
    // stops here. `_focused` starts out true, so gaining focus at startup is not reported.
    if (std::exchange(_focused, focused) == focused) {
        return;
    }
    if (!focused) {
        // The release of a held pointer may go to another window, so pointers are cancelled before
        // the listener is told.
        engine::Single<ui::Input>().CancelPointers();
    }
    listener.OnFocusChanged(focused);
}

}  // namespace platform
