/*
 * Answers the advertising interface with house advertisements, without any network. Both requests
 * are posted to the main thread and answered there through their replies. Start must have
 * succeeded by the time a load is carried out, and simulated faults can make either step fail.
 */
#include "Platform/LocalServices/LocalAdvertising.h"

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Workers.h"
#include "Platform/LocalServices/HouseAd.h"
#include "Platform/LocalServices/ServiceFaults.h"

namespace platform {

void LocalAdvertising::Start(engine::Reply<std::optional<engine::AdAdapterStates>> onStarted) {
    engine::PostToMainThread([self = engine::Ref(this), onStarted] {
        if (engine::Single<ServiceFaults>().Fails(ServiceStep::AdStart)) {
            // An empty value tells the caller that the start failed; `_started` is left as it was.
            onStarted.Send(std::nullopt);
            return;
        }
        self->_started = true;
        onStarted.Send(engine::AdAdapterStates{{HouseAd::SourceName, "Ready"}});
    });
}

void LocalAdvertising::Load(engine::AdFormat format, const std::string& adUnitId, Loaded onLoaded) {
    engine::PostToMainThread([self = engine::Ref(this), format, adUnitId, onLoaded] {
        self->FinishLoad(format, adUnitId, onLoaded);
    });
}

void LocalAdvertising::FinishLoad(engine::AdFormat format, const std::string& adUnitId,
                                  const Loaded& onLoaded) const {
    // Read when the posted task runs, not when Load is called.
    if (!_started) {
        onLoaded.Send(nullptr, "The advertising service has not started.");
    } else if (engine::Single<ServiceFaults>().Fails(ServiceStep::AdLoad)) {
        onLoaded.Send(nullptr, "No advertisement is available.");
    } else {
        // There is nothing to fetch: the advertisement builds its view only when shown.
        onLoaded.Send(std::make_shared<HouseAd>(format, adUnitId), std::nullopt);
    }
}

}  // namespace platform
