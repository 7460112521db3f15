/*
 * Opening and closing meet in one report, which sends the event to the logger and then tells the
 * tutorial scenarios. The window type comes from the component's field, Undefined until set.
 */
#include "Game/Boot/Pages/WindowEventHandler.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/LoggerSystem/Events/NavigationEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace boot {

ENGINE_REGISTER(WindowEventHandler, &WindowEventHandler::OnWindowOpen, &WindowEventHandler::OnWindowClose)

void WindowEventHandler::Report(WindowEventType eventType) {
    common::Logger::Send(common::WindowEvent(windowType, eventType));
    tutorial::ScenarioService::Instance().OnWindowEvent(windowType, eventType);
}

}  // namespace boot
