#include "Game/Store/Advertising/AdvertisingLauncher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Routines/Workers.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Advertising/AdNetworkAdvertisingAgent.h"

namespace store {
namespace {

IAdvertising& SlotOf(AdvertisingType advertisingType) {
    return AdvertisingLauncher::AdvertisingAgent()->GetAdvertising(advertisingType);
}

void TryPauseAudio() {
    if (boot::AudioController::IsExist()) {
        engine::Guarded([] { boot::AudioController::Instance()->SetMasterVolume(0); });
    }
}

void TryResumeAudio() {
    if (boot::AudioController::IsExist()) {
        engine::Guarded([] { boot::AudioController::Instance()->ResumeAudio(); });
    }
}

}  // namespace

using common::Logger;

ENGINE_REGISTER(AdvertisingLauncher)

engine::Ref<IAdvertisingAgent> AdvertisingLauncher::AdvertisingAgent() {
    return AdNetworkAdvertisingAgent::Instance();
}

void AdvertisingLauncher::Initialize(bool consent) {
    if (!IsInitialized() && !_initializationRoutine.IsRunning()) {
        Logger::LogDebug(this, "Start initialize");
        _initializationRoutine = Start(InitializeWhenReadyRoutine(consent));
    }
}

engine::Routine AdvertisingLauncher::InitializeWhenReadyRoutine(bool consent) {
    co_await engine::Until([] { return static_cast<bool>(AdvertisingAgent()); });
    AdvertisingAgent()->Initialize(consent);
    _interstitialLauncher->Initialize(interstitialAdConfig);
    _interstitialLauncher->LoadNextInterstitial();
}

bool AdvertisingLauncher::IsInitialized() const {
    return AdvertisingAgent() && !_initializationRoutine.IsRunning() &&
           _interstitialLauncher->IsInitialized() && AdvertisingAgent()->IsInitialized();
}

bool AdvertisingLauncher::IsInitializedAndAvailable(AdvertisingType advertisingType) const {
    return engine::GuardedOr(false, [&] { return IsInitialized() && SlotOf(advertisingType).IsAvailable(); });
}

bool AdvertisingLauncher::TryShowRewarded(const std::string& placement, RewardedCallback onComplete) {
    const auto finish = [this, onComplete](const engine::Ref<IAdvertising>& ad, bool success,
                                           const std::string& message) {
        Finish(*ad, [=] {
            if (onComplete) {
                onComplete(success, message);
            }
        });
    };
    return engine::GuardedOr(false, [&] {
        if (!PrepareRewarded()) {
            return false;
        }
        IAdvertising& ad = SlotOf(AdvertisingType::Rewarded);
        ad.OnComplete.Subscribe(this, finish);
        ad.OnClose.Subscribe(this, [finish](const engine::Ref<IAdvertising>& closed) {
            finish(closed, false, "The advertisement has been closed.");
        });
        ad.Show(placement);
        TryPauseAudio();
        return true;
    });
}

bool AdvertisingLauncher::TryShowInterstitial(const std::string& placement, std::function<void()> onClose) {
    return IsInitializedAndAvailable(AdvertisingType::Interstitial) && engine::Guarded([&] {
               IAdvertising& ad = SlotOf(AdvertisingType::Interstitial);
               ad.OnClose.Subscribe(this, [this, onClose](const engine::Ref<IAdvertising>& closed) {
                   Finish(*closed, onClose);
               });
               ad.Show(placement);
               TryPauseAudio();
           });
}

void AdvertisingLauncher::LoadInterstitial() {
    engine::Guarded([] { SlotOf(AdvertisingType::Interstitial).Load(); });
}

bool AdvertisingLauncher::PrepareRewarded() const {
    if (!IsInitialized()) {
        Logger::LogError(
            this,
            engine::Format("Ad initialization issue: AdvertisingAgent is NULL: {0}, _initializationRoutine "
                           "== null: {1} InterstitialLauncher.IsInitialized: {2}",
                           !AdvertisingAgent(), !_initializationRoutine.IsRunning(),
                           _interstitialLauncher->IsInitialized()));
        return false;
    }
    IAdvertising& ad = SlotOf(AdvertisingType::Rewarded);
    if (!ad.IsAvailable()) {
        ad.Load();
        Logger::LogError(this, "Ad is not available");
        return false;
    }
    return true;
}

void AdvertisingLauncher::Finish(IAdvertising& ad, std::function<void()> tellCaller) {
    ad.OnComplete.Unsubscribe(this);
    ad.OnClose.Unsubscribe(this);
    engine::PostToMainThread([tellCaller = std::move(tellCaller)] {
        TryResumeAudio();
        if (tellCaller) {
            tellCaller();
        }
    });
}

}  // namespace store
