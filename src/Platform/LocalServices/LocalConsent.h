#pragma once

#include "Engine/Services/IConsentService.h"

namespace platform {

/// Consent through a form of our own. The answer is kept in the key-value store, so deleting the player's
/// data brings the form back.
class LocalConsent final : public engine::IConsentService, public engine::Object {
public:
    static constexpr const char* AnswerKey = "consent_answer";

    void UpdateConsentInformation(Done onUpdated) override;
    void LoadAndShowFormIfRequired(Done onDismissed) override;
    bool CanRequestAds() const override;

private:
    void ShowFormIfRequired(const Done& onDismissed);

    bool _updated = false;
};

}  // namespace platform
