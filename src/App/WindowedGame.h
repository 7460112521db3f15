#pragma once

#include <chrono>
#include <memory>

#include "App/Application.h"
#include "Platform/Sdl/SdlWindow.h"

namespace platform {
class ConsoleLog;
}

namespace app {

/// The game as a player meets it: in a window, in real time.
class WindowedGame final : private platform::IWindowListener {
public:
    /// Throws when there is no display or the game cannot start.
    explicit WindowedGame(const Options& options);

    /// Returns when the player, the system or the game asks to quit. While it cannot be seen, the game rests.
    void Run();

private:
    using Clock = std::chrono::steady_clock;

    void Connect();
    void MatchScreenToWindow() const;
    static Clock::duration ShortestFrame();
    void OnFocusChanged(bool focused) override { _application.SetFocus(focused); }
    void OnQuitRequested() override { _isClosing = true; }

    platform::SdlWindow _window;
    std::shared_ptr<platform::ConsoleLog> _console;  // outlives the application, to show its last words
    Application _application;
    bool _isClosing = false;
};

}  // namespace app
