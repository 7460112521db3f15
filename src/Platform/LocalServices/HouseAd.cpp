/*
 * Shows a house advertisement once and reports its course through the events of the advertising
 * interface. Show posts the work to the main thread, where Open creates the view, suspends game
 * time and raises the opening events. When the view is dismissed, time resumes first, then the
 * reward is sent if it was earned, and `closed` comes last.
 */
#include "Platform/LocalServices/HouseAd.h"

#include <utility>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Engine/Routines/Workers.h"
#include "Engine/Scene/World.h"
#include "Platform/LocalServices/HouseAdView.h"
#include "Platform/LocalServices/ServiceFaults.h"

namespace platform {
namespace {

/// A token price, so that the reporting of revenue has something to report.
constexpr std::int64_t MicrosPerShowing = 10'000;

}  // namespace

HouseAd::HouseAd(engine::AdFormat format, std::string adUnitId)
    : _format(format), _adUnitId(std::move(adUnitId)) {}

void HouseAd::Show(engine::Reply<engine::AdReward> onReward) {
    // The mark is set during the call, not in the posted task, so a second Show is refused even
    // before the first has run. A showing that fails also uses the advertisement up.
    engine::PostToMainThread([self = engine::Shared(this), spent = std::exchange(_spent, true), onReward] {
        if (spent) {
            self->failedToOpen.RaiseGuarded("The advertisement has already been used.");
        } else if (engine::FindInScene<HouseAdView>()) {
            self->failedToOpen.RaiseGuarded("Another advertisement is on screen.");
        } else {
            self->Open(onReward);
        }
    });
}

void HouseAd::Open(const engine::Reply<engine::AdReward>& onReward) {
    engine::Ref<HouseAdView> view;
    if (!engine::Single<ServiceFaults>().Fails(ServiceStep::AdShow)) {
        // If opening throws, `view` stays empty and is handled below like a simulated fault.
        engine::Guarded([&] { view = HouseAdView::Open(_format); });
    }
    if (!view) {
        failedToOpen.RaiseGuarded("The advertisement could not be shown.");
        return;
    }
    engine::Time::SetSuspended(true);
    // The view keeps the advertisement alive, whatever the game does with its own handle.
    view->dismissed.Subscribe(this, [self = engine::Shared(this), onReward](bool watched) {
        engine::Time::SetSuspended(false);
        // An interstitial watched to its end earns nothing.
        if (watched && self->_format == engine::AdFormat::Rewarded) {
            onReward.Send({1, "Reward"});
        }
        self->closed.RaiseGuarded();
    });
    opened.RaiseGuarded();
    impressionRecorded.RaiseGuarded();
    // 10,000 millionths make 0.01 USD.
    paid.RaiseGuarded({MicrosPerShowing, "USD"});
}

}  // namespace platform
