#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/Pages/WindowType.h"

namespace boot {

/// Reports a window's opening and closing to analytics and the scenarios. Call it, or bind it to the window's
/// events.
class WindowEventHandler final : public engine::Component {
public:
    void OnWindowOpen() { Report(WindowEventType::OnOpen); }
    void OnWindowClose() { Report(WindowEventType::OnClose); }

private:
    void Report(WindowEventType eventType);

    WindowType windowType = WindowType::Undefined;

    ENGINE_FIELDS(WindowEventHandler, windowType)
};

}  // namespace boot
