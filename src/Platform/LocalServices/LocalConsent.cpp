/*
 * Answers whether ads may be requested, from a stored answer and a flag that lasts only as long as
 * the object. An update has to succeed first; after it, the form is shown only if no answer is
 * stored. Both requests reply from a task posted to the main thread.
 */
#include "Platform/LocalServices/LocalConsent.h"

#include "Engine/Core/Log.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Services/IKeyValueStore.h"
#include "Platform/LocalServices/ConsentForm.h"
#include "Platform/LocalServices/ServiceFaults.h"

namespace platform {
namespace {

using engine::ConsentError;

// These texts are what the store keeps. If `Accepted` changed, players who had agreed would count
// as refusing, yet their stored key would still hold the form back.
constexpr const char* Accepted = "accepted";
constexpr const char* Declined = "declined";

engine::IKeyValueStore& Store() {
    return engine::Service<engine::IKeyValueStore>();
}

}  // namespace

void LocalConsent::UpdateConsentInformation(Done onUpdated) {
    engine::PostToMainThread([self = engine::Ref(this), onUpdated] {
        if (engine::Single<ServiceFaults>().Fails(ServiceStep::ConsentUpdate)) {
            onUpdated.Send(ConsentError{1, "The consent information could not be updated."});
            return;
        }
        // A failed update leaves the flag alone, so an earlier success still counts.
        self->_updated = true;
        onUpdated.Send(std::nullopt);
    });
}

void LocalConsent::LoadAndShowFormIfRequired(Done onDismissed) {
    engine::PostToMainThread(
        [self = engine::Ref(this), onDismissed] { self->ShowFormIfRequired(onDismissed); });
}

bool LocalConsent::CanRequestAds() const {
    // A stored "accepted" is not enough after a restart: the result stays false until an update
    // succeeds.
    return _updated && Store().GetString(AnswerKey) == Accepted;
}

void LocalConsent::ShowFormIfRequired(const Done& onDismissed) {
    if (!_updated) {
        onDismissed.Send(ConsentError{2, "The consent information has not been updated."});
        return;
    }
    // A refusal is an answer too, so it also ends here without an error.
    if (Store().HasKey(AnswerKey)) {
        onDismissed.Send(std::nullopt);
        return;
    }
    engine::Ref<ConsentForm> form;
    if (!engine::Single<ServiceFaults>().Fails(ServiceStep::ConsentForm)) {
        engine::Guarded([&] { form = ConsentForm::Open(); });
    }
    if (!form) {
        onDismissed.Send(ConsentError{3, "The consent form could not be shown."});
        return;
    }
    form->answered.Subscribe(this, [onDismissed](bool accepted) {
        // Stored before the reply, so a listener that calls CanRequestAds at once gets the new
        // answer.
        Store().SetString(AnswerKey, accepted ? Accepted : Declined);
        onDismissed.Send(std::nullopt);
    });
}

}  // namespace platform
