/*
 * Gets consent through a chain of callbacks from the consent service: update the information, show
 * the form if one is required, then ask whether ads may be requested. Each step starts the next
 * only when it reports no error. The paths shown end in ApplyAnswer, which stores the answer and
 * reports it.
 */
#include "Game/Boot/ContextScreen/AdNetworkAndroidContextScreenController.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Platform.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {
namespace {

engine::IConsentService& Consent() {
    return engine::Service<engine::IConsentService>();
}

}  // namespace

ENGINE_REGISTER(AdNetworkAndroidContextScreenController)

void AdNetworkAndroidContextScreenController::ShowContextScreenIfNeed() {
    common::Logger::LogDebug(this, fmt::format("Platform: {}", engine::PlatformName()));
    common::Logger::LogDebug(this, "Updating the consent information");
    const auto update = [this] {
        Consent().UpdateConsentInformation(
            {this, &AdNetworkAndroidContextScreenController::OnInformationUpdated});
    };
    // An update that could not even be started is answered here as a refusal, so that the
    // manager's queue is not left waiting.
    if (!engine::Guarded(update)) {
        ApplyAnswer(false);
    }
}

void AdNetworkAndroidContextScreenController::OnInformationUpdated(
    const std::optional<engine::ConsentError>& error) {
    if (error) {
        Fail(*error);
    } else {
        Consent().LoadAndShowFormIfRequired(
            {this, &AdNetworkAndroidContextScreenController::OnFormDismissed});
    }
}

void AdNetworkAndroidContextScreenController::OnFormDismissed(
    const std::optional<engine::ConsentError>& error) {
    if (error) {
        Fail(*error);
    } else {
        // A form closed without an error is not yet a consent, so the service is asked for the
        // outcome.
        ApplyAnswer(Consent().CanRequestAds());
    }
}

void AdNetworkAndroidContextScreenController::Fail(const engine::ConsentError& error) {
    common::Logger::LogError(this, fmt::format("Code: {}, Message: {}", error.code, error.message));
    ApplyAnswer(false);
}

}  // namespace boot
