/*
 * Sends the Loaded event for the scene type set on the component, matching the router's
 * StartLoading event.
 */
#include "Game/Boot/Pages/SceneEventHandler.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/LoggerSystem/Events/NavigationEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

ENGINE_REGISTER(SceneEventHandler)

void SceneEventHandler::WhenCreated() {
    common::Logger::Send(common::SceneEvent(sceneType, SceneEventType::Loaded));
}

}  // namespace boot
