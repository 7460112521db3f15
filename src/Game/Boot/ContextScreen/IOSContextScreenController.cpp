/*
 * Stands in for the iOS tracking question on other platforms: both classes log a warning and then
 * raise their event, so whoever waits for them can go on.
 */
#include "Game/Boot/ContextScreen/IOSContextScreenController.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {
namespace {

constexpr const char* WrongPlatform = "The current platform is not iOS.";

}  // namespace

ENGINE_REGISTER(IOSContextScreenView, &IOSContextScreenView::RequestAuthorizationTracking)
ENGINE_REGISTER(IOSContextScreenController)

void IOSContextScreenView::RequestAuthorizationTracking() {
    common::Logger::LogWarning(this, WrongPlatform);
    SentTrackingAuthorizationRequest.Raise();
}

void IOSContextScreenController::ShowContextScreenIfNeed() {
    common::Logger::LogWarning(this, WrongPlatform);
    // Reports directly instead of through ApplyAnswer, so the player's record stays unchanged.
    RequestComplete(true);
}

}  // namespace boot
