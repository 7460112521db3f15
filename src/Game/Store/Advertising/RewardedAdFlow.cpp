#include "Game/Store/Advertising/RewardedAdFlow.h"

#include "Engine/Core/Log.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdWatchRewardHelper.h"
#include "Game/Store/Advertising/RewardedSkipits.h"

namespace store {

namespace {

RewardedSkipits& Ads() {
    return boot::CoreGameContext::Instance()->RewardedSkipits();
}

}  // namespace

bool RewardedAdFlow::CanRequest() const {
    return !_isAdWatching && !Ads().IsBusy();
}

bool RewardedAdFlow::StartWatchAd(engine::Component& host, Request request) {
    if (!CanRequest()) {
        return false;
    }
    _request = std::move(request);
    _isAdWatching = true;
    _isAdAsked = false;
    _isPaidWithTicket = false;
    const bool isRequested = engine::Guarded([&] {
        Ads().ShowRewardedOrUseSkipits(
            host, _request.placement,
            [this, &host](bool success, const std::string& message) {
                OnAdvertisingComplete(host, success, message);
            },
            std::bind_front(&RewardedAdFlow::OnStarted, this));
    });
    if (!isRequested && !_isAdAsked) {
        OnStarted(false);
    }
    return isRequested;
}

void RewardedAdFlow::GiveBackTicket(engine::Component& host) {
    if (std::exchange(_isPaidWithTicket, false)) {
        boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
        resources.AddSkipits(1);
        host.Start(resources.ApplyChanges());
    }
}

void RewardedAdFlow::OnStarted(bool started) {
    _isAdAsked = true;
    if (!started) {
        _isAdWatching = false;
        if (!_request.popup.empty()) {
            common::PopupHelper::ShowPopup(_request.popup, "Ad Failed", "Ad is not available.");
        }
    }
    if (_request.onStarted) {
        engine::Guarded([&] { _request.onStarted(started); });
    }
}

void RewardedAdFlow::OnAdvertisingComplete(engine::Component& host, bool success,
                                           const std::string& message) {
    _isAdWatching = false;
    _isPaidWithTicket = success && !_isAdAsked;
    if (success) {
        engine::Guarded([&] {
            if (_request.paysAdWatchReward) {
                AdWatchRewardHelper::RecordAdWatch(host);
            } else {
                boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
                advertising.SetAdWatchTime();
                host.Start(advertising.ApplyChanges());
            }
        });
    } else if (!_request.failureMessage.empty()) {
        common::Logger::LogError(&host, _request.failureMessage + message);
    }
    if (const RewardedCallback onComplete = std::exchange(_request.onComplete, nullptr)) {
        engine::Guarded([&] { onComplete(success, message); });
    }
}

}  // namespace store
