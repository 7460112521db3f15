#include "Game/Store/Advertising/InterstitialLauncher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"

namespace store {
namespace {

double SecondsSince(int64_t utcMs) {
    return (static_cast<double>(engine::Time::UtcNowMs()) - static_cast<double>(utcMs)) / 1000;
}

}  // namespace

using common::Logger;

ENGINE_REGISTER(InterstitialAdConfig)

InterstitialLauncher::InterstitialLauncher() : _sessionStartTime(engine::Time::UtcNowMs()) {}

void InterstitialLauncher::Initialize(engine::Ref<InterstitialAdConfig> config) {
    if (!_isInitialized) {
        Logger::LogDebug(this, "Initialize");
        _config = config;
        _isInitialized = true;
    }
}

void InterstitialLauncher::Destroy() {
    Logger::LogDebug(this, "Destroy");
    _isInitialized = false;
}

bool InterstitialLauncher::IsTimeToShow() const {
    return engine::GuardedOr(false, [this] {
        const boot::GameDataService& data = boot::GameDataService::Instance();
        const auto lastWatch = data.Advertising().GetLeastAdWatchTime();
        return data.PlayerProgress().Level() >= _config->minLevelToShowAd &&
               SecondsSince(_sessionStartTime) >= _config->minSessionTimeSecondsToShowAd &&
               (!lastWatch ||
                SecondsSince(lastWatch->time_since_epoch().count()) >= _config->showDelaySeconds) &&
               !data.Advertising().IsInterstitialDisabled() &&
               boot::AppSettingsConfig::GetBool(boot::AppSettingsKey::EnableInterstitial);
    });
}

engine::Routine InterstitialLauncher::TryToShowInterstitialAd(std::string placement) {
    try {
        Logger::LogDebug(this, "TryToShowInterstitialAd: " + placement);
        const auto onClose = [self = engine::Shared(this)] { self->AdvertisingOnClose(); };
        if (_isAdShowing || !IsTimeToShow() ||
            !AdvertisingLauncher::Instance()->TryShowInterstitial(placement, onClose)) {
            co_return;
        }
        _isAdShowing = true;
    } catch (const std::exception& error) {
        // Counted as shown all the same, and nothing is left to wait for.
        Logger::LogException(error);
        _isAdShowing = false;
    }

    boot::AdvertisingModel& advertising = boot::GameDataService::Instance().Advertising();
    advertising.SetAdWatchTime();
    advertising.SetInterstitialShown();
    co_await advertising.ApplyChanges();
    co_await engine::While([this] { return _isAdShowing; });
}

void InterstitialLauncher::LoadNextInterstitial() {
    if (const auto launcher = AdvertisingLauncher::Instance()) {
        launcher->LoadInterstitial();
    }
}

void InterstitialLauncher::AdvertisingOnClose() {
    Logger::LogDebug(this, "AdvertisingOnClose");
    _isAdShowing = false;
    LoadNextInterstitial();
}

}  // namespace store
