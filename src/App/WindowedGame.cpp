/*
 * Runs the game in a window in real time. Each pass of the loop delivers the window's events,
 * brings the engine's screen in line with the window, steps the application by the time since the
 * last pass, then draws, presents and waits. The application calls back into `Connect`, which uses
 * the window, so the window has to be constructed first.
 */
#include "App/WindowedGame.h"

#include <algorithm>
#include <thread>

#include "Engine/Core/Log.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/RenderSystem.h"
#include "Platform/System/ConsoleLog.h"

namespace app {

using std::chrono_literals::operator""ms;

WindowedGame::WindowedGame(const Options& options)
    : _window("Wardkeep", {options.width, options.height}),
      _application(options, {.connect = [this] { Connect(); }}) {}

void WindowedGame::Run() {
    Clock::time_point previous = Clock::now();
    while (!_isClosing && !_application.IsQuitRequested()) {
        const Clock::time_point now = Clock::now();
        // `previous` moves on in hidden passes too, so the first step after the window reappears
        // covers about one 50 ms rest, not the whole absence.
        const std::chrono::duration<float> elapsed = now - std::exchange(previous, now);
        _window.PumpEvents(*this);
        if (!_window.IsVisible()) {
            std::this_thread::sleep_for(50ms);
            continue;
        }
        MatchScreenToWindow();
        _application.Step(elapsed.count());
        // A frame that cannot be drawn must not cost the player the match.
        engine::Guarded([] { engine::Single<engine::RenderSystem>().DrawFrame(); });
        _window.Graphics()->Present();
        std::this_thread::sleep_until(now + ShortestFrame());
    }
}

void WindowedGame::Connect() {
    _console = std::make_shared<platform::ConsoleLog>();
    engine::Provide<engine::IGraphics>(_window.Graphics());
    MatchScreenToWindow();
}

void WindowedGame::MatchScreenToWindow() const {
    const engine::Vec2 size = _window.Graphics()->PixelSize();
    if (size != engine::Screen::Size()) {
        engine::Screen::Resize(size);
    }
    engine::Screen::SetRefreshRate(_window.RefreshRate());
}

WindowedGame::Clock::duration WindowedGame::ShortestFrame() {
    const int display = engine::Screen::RefreshRate();
    // At 60 Hz a target of 30 gives 33.3 - 1 = 32.3 ms; a target of 0, or one above 60, gives 15.7
    // ms.
    const int wanted = engine::Screen::TargetFrameRate();
    // A little short, so that where there is vsync it sets the pace and no refresh is slept through.
    return Clock::duration(1000ms) / (wanted > 0 ? std::min(wanted, display) : display) - 1ms;
}

}  // namespace app
