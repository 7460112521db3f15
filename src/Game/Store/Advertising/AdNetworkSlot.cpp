/*
 * Keeps one loaded advertisement and turns the network's callbacks into the slot's own events.
 * `Load` requests an ad, `OnLoaded` subscribes to it and stores it, and `Show` presents it. When
 * the ad closes or fails to open, the next load starts, so the slot refills itself after use.
 */
#include "Game/Store/Advertising/AdNetworkSlot.h"

#include <fmt/format.h>

#include "Engine/Core/Strings.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdNetworkAdvertisingAgent.h"

namespace store {

using common::Logger;

void AdNetworkSlot::Destroy() {
    if (_loadedAd) {
        Trace("is released.");
        // The pointer is emptied before the ad is destroyed, so whatever that sets off finds the
        // slot empty, and a second call does nothing.
        std::exchange(_loadedAd, nullptr)->Destroy();
    }
}

void AdNetworkSlot::Load() {
    // The held ad is given up at once, so there is none to show until the new one arrives.
    Destroy();
    Logger::LogDebug(this, "Loading " + engine::ToLower(_kind.name) + " ad.");
    engine::Service<engine::IAdvertisingService>().Load(_kind.format, _adUnitId,
                                                        {this, &AdNetworkSlot::OnLoaded});
}

void AdNetworkSlot::Show(const std::string& placementName) {
    if (!IsAvailable()) {
        Logger::LogError(this, _kind.name + " ad is not ready yet.");
        ReportFailure("");
        return;
    }
    Trace("is shown for " + placementName);
    // Kept in a field because the paid event comes later and reads it then.
    _placementName = placementName;
    _loadedAd->Show({this, &AdNetworkSlot::OnReward});
}

void AdNetworkSlot::OnLoaded(std::shared_ptr<engine::IAd> ad, const std::optional<std::string>& error) {
    if (error) {
        // A failed load is only logged: no event is raised and no new load starts from here.
        Logger::LogError(this, _kind.name + " ad failed to load an ad with error : " + *error);
    } else if (!ad) {
        Logger::LogError(
            this, "Unexpected error: " + _kind.name + " load event fired with null ad and null error.");
    } else {
        Trace("is loaded from " + ad->ResponseInfo().ToString());
        Destroy();  // two loads can be under way at once
        Listen(*ad);
        _loadedAd = std::move(ad);
    }
}

void AdNetworkSlot::Listen(engine::IAd& ad) {
    // The response is copied now, while the placement is read when the payment comes, since it is
    // not known until `Show`.
    ad.paid.Subscribe(this, [this, response = ad.ResponseInfo()](const engine::AdValue& value) {
        const std::string placement = _placementName.empty() ? "default" : _placementName;
        AdNetworkAdvertisingAgent::HandleAdPaidEvent(response, value, placement, _kind.unitLabel);
    });
    ad.closed.Subscribe(this, &AdNetworkSlot::OnClosed);
    ad.failedToOpen.Subscribe(this, &AdNetworkSlot::OnFailedToOpen);
    ad.opened.Subscribe(this, [this] { Trace("full screen content opened."); });
    ad.impressionRecorded.Subscribe(this, [this] { Trace("recorded an impression."); });
    ad.clicked.Subscribe(this, [this] { Trace("was clicked."); });
}

void AdNetworkSlot::OnReward(const engine::AdReward& reward) {
    Trace(fmt::format("granted a reward: {} {}", reward.amount, reward.type));
    OnComplete.Raise(this, true, "");
}

void AdNetworkSlot::OnClosed() {
    Trace("full screen content closed.");
    OnClose.Raise(this);
    // Loading releases the ad that has just closed, so it comes after the `OnClose` handlers have
    // run.
    Load();
}

void AdNetworkSlot::OnFailedToOpen(const std::string& error) {
    Logger::LogError(this, _kind.name + " ad failed to open full screen content with error : " + error);
    // The ad that failed is released, and the next one requested, before the failure is reported.
    Load();
    ReportFailure(error);
}

void AdNetworkSlot::Trace(const std::string& what) const {
    Logger::LogDebug(this, _kind.name + " ad " + what);
}

void AdNetworkInterstitial::ReportFailure(const std::string& error) {
    AdNetworkSlot::ReportFailure(error);
    // A failure counts as a close too, so a caller that waits only for `OnClose` still goes on
    // when nothing was shown. The failure is reported first.
    OnClose.Raise(this);
}

}  // namespace store
