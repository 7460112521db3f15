#pragma once

#include "Support/BonusMatchTest.h"

namespace support {

/// The developer scene of the second chance, the wheel and the mana pool. Its player earns one gold for every
/// advertisement that he watches.
class MatchExtrasTest : public BonusMatchTest {
protected:
    void OpenExtras() {
        PlantSaveFile("second-stage");
        Open("MatchExtras");
        Until([] { return Context().WaveLauncher()->IsWavesStarted(); }, "the waves");
        Data().Advertising().SetRewardForAdWatch({boot::CurrencyType::Soft, 1});
    }

    /// Taps the object, and lets the animations that follow settle.
    void Press(const std::string& path) {
        TapObject(path);
        Wait(0.5);
    }

    /// Leaves the running advertisement by "Continue", which earns its reward, or by "Skip".
    void LeaveAd(const std::string& button) {
        UntilText(button);
        Wait(0.5);
        TapText(button);
        Wait(0.5);
    }

    /// The advertisement that is loaded already is the last.
    void FailFurtherAds() {
        SetFault(platform::ServiceStep::AdLoad, true);
        Allow("Rewarded ad failed to load");
        Allow("Ad is not available");
    }

    static bool IsAdWatchRecorded() { return Data().Advertising().GetLeastAdWatchTime().has_value(); }
    static int Gold() { return Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Soft); }
    static int Gems() { return Data().PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard); }
};

}  // namespace support
