/*
 * Sets the pictures of the main screen's two offer buttons and passes their taps on as `OnTap`.
 * The pack's button has a countdown or not, depending on which `Initialize` was called last, and
 * `Refresh` tells the two apart by whether the timer's object is active. The other button swaps
 * its icon with an optional substitute.
 */
#include "Game/Store/Offers/MainScreenOfferIcons.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Image.h"
#include "Game/Store/Offers/Views/TimerView.h"

namespace store {

ENGINE_REGISTER(MainScreenOfferIcon, &MainScreenOfferIcon::Tap)
ENGINE_REGISTER(NoAdsOfferIcon, &NoAdsOfferIcon::Tap)

void MainScreenOfferIcon::Initialize(engine::Sprite sprite, common::UtcTime startTimer,
                                     std::chrono::seconds delay) {
    image->SetSprite(sprite);
    // The other overload may have switched the timer off, so it is switched on again here.
    timerView->Owner().SetActive(true);
    timerView->Initialize(startTimer, delay);
}

void MainScreenOfferIcon::Initialize(engine::Sprite sprite) {
    timerView->Owner().SetActive(false);
    image->SetSprite(sprite);
}

void MainScreenOfferIcon::Refresh() {
    if (timerView->Owner().IsActive()) {
        timerView->SetTimer();
    }
}

void MainScreenOfferIcon::Tap() {
    engine::Guarded([this] { OnTap.Raise(); });
}

void NoAdsOfferIcon::Initialize(engine::Sprite sprite) {
    ShowOffer(true);
    image->SetSprite(sprite);
}

void NoAdsOfferIcon::ShowOffer(bool isShown) {
    adIcon->SetActive(isShown);
    // Without a substitute, hiding the offer simply leaves its place empty.
    if (otherIcon) {
        otherIcon->SetActive(!isShown);
    }
}

void NoAdsOfferIcon::Tap() {
    engine::Guarded([this] { OnTap.Raise(); });
}

}  // namespace store
