#pragma once

#include <string>

#include "Game/Battlefield/GameAccelerator/TimeScaleButtonView.h"
#include "Game/Battlefield/GameAccelerator/TimeScaleButtonsConfig.h"

namespace store {
class AdPlacementsConfig;
}  // namespace store

namespace battlefield {

enum class TimeScaleMode { Default = 0, Base = 1, Ad = 2 };

/// Runs the two speed toggles, of which at most one is on. The base one is locked until the stage has been
/// won; an advertisement unlocks both for one match, and the speed offer for good.
class TimeScaleController final : public engine::Component {
public:
    void OnSelectionChanged(TimeScaleButtonType buttonType, bool active);
    void SetMode(TimeScaleMode mode);
    void Refresh();

    TimeScaleButtonState GetBaseTimeScaleButtonState() const;
    TimeScaleButtonState GetAdTimeScaleButtonState() const;
    bool IsFirstTimeStagePlay() const;
    bool IsNeedToShowAd() const;
    bool IsOfferPurchased() const;

private:
    void FirstUpdate() override { Start(Initialize()); }

    engine::Routine Initialize();
    void Select(TimeScaleButtonType buttonType);
    void StartWatchAd();
    void RewardedShowResult(bool success);
    void OnAdvertisingComplete(bool success);

    engine::Ref<TimeScaleButtonView> baseTimeScaleButtonView;
    engine::Ref<TimeScaleButtonView> adTimeScaleButtonView;
    engine::Ref<TimeScaleButtonsConfig> timeScaleButtonsConfig;
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;
    std::string popup = "Message";

    ENGINE_FIELDS(TimeScaleController, baseTimeScaleButtonView, adTimeScaleButtonView, timeScaleButtonsConfig,
                  adPlacementsConfig, popup)
};

}  // namespace battlefield
