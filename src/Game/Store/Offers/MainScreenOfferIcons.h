#pragma once

#include <chrono>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/UtcTime.h"

namespace ui {
class Image;
}

namespace store {

class TimerView;

// The two offer buttons of the main screen.

/// The button of a pack, with the countdown of its period.
class MainScreenOfferIcon final : public engine::Component {
public:
    void Initialize(engine::Sprite sprite, common::UtcTime startTimer, std::chrono::seconds delay);
    /// Without a countdown.
    void Initialize(engine::Sprite sprite);
    void Refresh();
    void Tap();

    engine::Event<> OnTap;

private:
    engine::Ref<TimerView> timerView;
    engine::Ref<ui::Image> image;

    ENGINE_FIELDS(MainScreenOfferIcon, timerView, image)
};

/// The button of the remove-forced-ads offer.
class NoAdsOfferIcon final : public engine::Component {
public:
    void Initialize(engine::Sprite sprite);
    void HideNoAdsOffer() { ShowOffer(false); }
    void Tap();

    engine::Event<> OnTap;

private:
    void ShowOffer(bool isShown);

    engine::Ref<ui::Image> image;
    engine::Ref<engine::SceneObject> adIcon;
    engine::OptionalRef<engine::SceneObject> otherIcon;  // takes the place while there is no such offer

    ENGINE_FIELDS(NoAdsOfferIcon, image, adIcon, otherIcon)
};

}  // namespace store
