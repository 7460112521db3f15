#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Services/IAdvertisingService.h"

namespace ui {
class Slider;
class Text;
}  // namespace ui

namespace platform {

/// The house advertisement on screen: it counts down in real time, and can be closed before the end.
class HouseAdView final : public engine::Component {
public:
    /// Covers the game, through changes of scene too, until the player closes it.
    static engine::Ref<HouseAdView> Open(engine::AdFormat format);

    void Close();

    /// Tells whether the countdown had run out.
    engine::Event<bool> dismissed;

private:
    engine::Routine CountDown(bool isRewarded);

    float rewardedSeconds = 5;
    float interstitialSeconds = 3;
    engine::Ref<ui::Slider> progress;
    engine::Ref<ui::Text> status;
    engine::Ref<engine::SceneObject> skipButton;
    engine::Ref<engine::SceneObject> continueButton;
    bool _watched = false;

    ENGINE_FIELDS(HouseAdView, rewardedSeconds, interstitialSeconds, progress, status, skipButton,
                  continueButton)
};

}  // namespace platform
