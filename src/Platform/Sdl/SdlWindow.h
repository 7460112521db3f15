#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Math.h"
#include "Platform/Sdl/WindowGraphics.h"

union SDL_Event;

namespace platform {

/// Told what the system does to the game as a whole.
class IWindowListener {
public:
    virtual ~IWindowListener() = default;

    /// False when the player turns to another window or the game goes to the background.
    virtual void OnFocusChanged(bool focused) = 0;

    /// The window was closed, or the process was asked to end (SIGTERM, SIGINT).
    virtual void OnQuitRequested() = 0;
};

/// The game's resizable window.
class SdlWindow {
public:
    /// `size` is in points, and shrinks if the display is too small for it. Throws if there is no display.
    SdlWindow(const std::string& title, glm::ivec2 size);

    const std::shared_ptr<WindowGraphics>& Graphics() const { return _graphics; }

    /// False while minimised or in the background, when nothing may be drawn.
    bool IsVisible() const;

    /// Of the display that the window is on, in hertz; 60 if it does not tell.
    int RefreshRate() const;

    /// Hands what has happened since the last call to `ui::Input` and to `listener`.
    void PumpEvents(IWindowListener& listener);

private:
    void HandleLifecycle(const SDL_Event& event, IWindowListener& listener);
    void SetFocused(bool focused, IWindowListener& listener);

    std::shared_ptr<SDL_Window> _window;
    std::shared_ptr<WindowGraphics> _graphics;
    bool _focused = true;
    bool _inBackground = false;
};

}  // namespace platform
