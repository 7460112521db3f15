/*
 * Runs the advertisement's countdown on screen and tells the listener, on closing, whether it ran
 * out. Open starts the countdown routine, which alone sets `_watched`; Close may come at any time
 * and passes that flag on.
 */
#include "Platform/LocalServices/HouseAdView.h"

#include <cmath>

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/Template.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"

namespace platform {

ENGINE_REGISTER(HouseAdView, &HouseAdView::Close)

engine::Ref<HouseAdView> HouseAdView::Open(engine::AdFormat format) {
    const auto view = engine::Template<HouseAdView>("templates/services/HouseAd.json").Instantiate();
    view->Owner().KeepAcrossScenes();
    view->Start(view->CountDown(format == engine::AdFormat::Rewarded));
    return view;
}

void HouseAdView::Close() {
    Owner().SetActive(false);
    Owner().Destroy();
    dismissed.Raise(_watched);
}

engine::Routine HouseAdView::CountDown(bool isRewarded) {
    const float length = isRewarded ? rewardedSeconds : interstitialSeconds;
    // Unscaled time is used because game time is suspended while the advertisement shows. A length
    // of zero skips the loop, and with it the division by `length`.
    for (float left = length; left > 0; left -= engine::Time::UnscaledDelta()) {
        // Rounding up keeps 0 off the screen: 4.2 seconds left reads as 5.
        status->SetText(fmt::format("{} in {:.0f}", isRewarded ? "Reward" : "Ends", std::ceil(left)));
        progress->SetValue(1 - left / length);
        co_await engine::NextFrame{};
    }
    _watched = true;
    status->SetText(isRewarded ? "Reward earned!" : "Thanks for watching!");
    // The loop ends without drawing its last value, so the bar is filled here.
    progress->SetValue(1);
    skipButton->SetActive(false);
    continueButton->SetActive(true);
}

}  // namespace platform
