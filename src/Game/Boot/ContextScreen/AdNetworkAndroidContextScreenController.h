#pragma once

#include "Engine/Services/IConsentService.h"
#include "Game/Boot/ContextScreen/ContextScreenController.h"

namespace boot {

/// Asks through the consent service's own form. Any failure counts as a refusal.
class AdNetworkAndroidContextScreenController final : public ContextScreenController {
public:
    void ShowContextScreenIfNeed() override;

private:
    void OnInformationUpdated(const std::optional<engine::ConsentError>& error);
    void OnFormDismissed(const std::optional<engine::ConsentError>& error);
    void Fail(const engine::ConsentError& error);
};

}  // namespace boot
