/*
 * Fills the main screen's two offer icons from the available offers, and picks the offer that pops
 * up. `ShowNextOffer` reads the offers again at the start and after a purchase, and keeps the ones
 * that a tap on an icon will open. The timer, driven by `Update`, only refreshes the pack's
 * countdown. The popup's rotation is separate from the icons: its state is the show counts in the
 * products model.
 */
#include "Game/Store/Offers/MainScreenOffer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Offers/MainScreenOfferIcons.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/OfferProvider.h"

namespace store {

ENGINE_REGISTER(MainScreenOffer)

namespace {

bool RemovesForcedAds(const OfferPtr& offer) {
    return dynamic_cast<const RemoveForcedAdsOffer*>(offer.get()) != nullptr;
}

bool CanPopUp(const OfferPtr& offer) {
    return offer->GetConfig().showPopup && OfferProvider::CanPurchase(offer->GetConfig());
}

}  // namespace

void MainScreenOffer::WhenCreated() {
    _timer.OnTick.Subscribe(this, &MainScreenOffer::Refresh);
    _timer.Restart();
    offerIcon->OnTap.Subscribe(this, &MainScreenOffer::TryShowOffer);
    noAdsOfferIcon->OnTap.Subscribe(this, &MainScreenOffer::TryShowNoAdsOffer);
}

engine::Routine MainScreenOffer::ShowFirstOffers() {
    // The shop starts in this frame too, and its screens begin a new period where the last has run out.
    co_await engine::EndOfFrame{};
    ShowNextOffer();
}

void MainScreenOffer::ShowNextOffer() {
    const OfferList available = offerProvider->GetAvailableOffers();
    ShowNoAdsIcon(available);
    ShowOtherIcon(available);
}

void MainScreenOffer::ShowNoAdsIcon(const OfferList& available) {
    const OfferPtr* found = engine::FindIf(available, RemovesForcedAds);
    if (!found) {
        noAdsOfferIcon->HideNoAdsOffer();
        return;
    }
    _noAdsOffer = *found;
    const RemoveForcedAdsOfferConfig& config = static_cast<const RemoveForcedAdsOffer&>(**found).Config();
    // The offer can still be listed when it can no longer be bought; the icon then stays, with the
    // picture for a bought one.
    noAdsOfferIcon->Initialize(OfferProvider::CanPurchase(config) ? config.mainScreenIcon
                                                                  : config.purchasedIcon);
}

void MainScreenOffer::ShowOtherIcon(const OfferList& available) {
    // Only the first offer of another kind counts. If that one is not a pack, the icon is hidden
    // even when a pack comes later in the list.
    const OfferPtr* found = engine::FindIf(available, std::not_fn(RemovesForcedAds));
    const auto pack = found ? std::dynamic_pointer_cast<const ProductPackOffer>(*found) : nullptr;
    offerIcon->Owner().SetActive(pack != nullptr);
    if (pack) {
        offerIcon->Initialize(pack->GetConfig().mainScreenIcon, pack->PeriodStart(), pack->Period());
        _otherOffer = pack;
    } else if (!found) {
        // Dropping the pack stops the countdown's refresh and makes a tap on the icon open
        // nothing.
        _otherOffer = nullptr;
    }
    // Behind a time-scale offer the icon is hidden, and its last pack is kept.
}

void MainScreenOffer::Refresh() {
    if (_otherOffer) {
        offerIcon->Refresh();
    }
}

void MainScreenOffer::TryShowOfferPopup() {
    engine::Guarded([this] {
        if (const OfferPtr next = GetNextOfferToShow()) {
            ShowOfferPopUp(next);
            boot::ProductsModel& products = boot::GameDataService::Instance().Products();
            // Counted only after the popup has been opened, so an exception on the way there does
            // not use up one of the offer's turns.
            products.AddOfferShowCount(next->Id());
            Start(products.ApplyChanges());
        }
    });
}

OfferPtr MainScreenOffer::GetNextOfferToShow() {
    boot::ProductsModel& products = boot::GameDataService::Instance().Products();
    const OfferList available = offerProvider->GetAvailableOffers();
    // With A due twice and B once, successive shows give A, A, B and then A again. This method
    // does not count the show itself, so calling it twice without `AddOfferShowCount` in between
    // can return the same offer.
    for (const OfferPtr& offer : available) {
        if (CanPopUp(offer) && products.GetOfferShowCount(offer->Id()) < offer->GetConfig().showPopupCount) {
            return offer;
        }
    }
    // Every offer that can pop up has had its turns. Without this reset the counts would stay at
    // their limits and the search above would find nothing.
    for (const OfferPtr& offer : available) {
        products.ClearOfferShowCount(offer->Id());
    }
    const OfferPtr* first = engine::FindIf(available, CanPopUp);
    return first ? *first : nullptr;
}

void MainScreenOffer::ShowOfferPopUp(const OfferPtr& offer) {
    // Null is expected here: the icons' taps pass their stored offers, which are empty until a
    // matching one has been found.
    if (offer) {
        offerPopup->InitializeAndShow(offer, "main_screen");
    }
}

}  // namespace store
