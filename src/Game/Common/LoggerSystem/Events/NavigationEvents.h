// The game events that trace where the player goes.
#pragma once

#include "Game/Boot/Loader/SceneType.h"
#include "Game/Boot/Pages/WindowType.h"
#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

/// From one page to another.
struct NavigationEvent final : IGameEvent {
    // Two strings of the same type: the page left comes first, and swapping them reverses the
    // reported path without an error.
    NavigationEvent(std::string from, std::string to) : From(std::move(from)), To(std::move(to)) {}

    std::string From;
    std::string To;
};

struct SceneEvent final : IGameEvent {
    SceneEvent(boot::SceneType sceneType, boot::SceneEventType sceneEventType)
        : SceneType(sceneType), SceneEventType(sceneEventType) {}

    // Scene and state are both sent by enumerator name, so renaming one in the enum changes the
    // reports.
    boot::SceneType SceneType;
    boot::SceneEventType SceneEventType;
};

struct WindowEvent final : IGameEvent {
    WindowEvent(boot::WindowType windowType, boot::WindowEventType windowEventType)
        : WindowType(windowType), WindowEventType(windowEventType) {}

    boot::WindowType WindowType;
    boot::WindowEventType WindowEventType;
};

struct ApplicationFocusEvent final : IGameEvent {
    // Explicit, so that a plain bool is not taken for an event.
    explicit ApplicationFocusEvent(bool hasFocus) : HasFocus(hasFocus) {}

    bool HasFocus;
};

// Has no fields because its type is the whole message: the analytics processor recognizes events
// by their runtime type.
struct ApplicationQuitEvent final : IGameEvent {};

}  // namespace common
