/*
 * Fills the shop's carousel with a view per available offer and logs what happens to them.
 * Initialize builds the views, ResizeCarousel hands their rectangles to the carousel, and the
 * carousel's item events raise show counts. Taps go to OfferPurchase, and CompletePurchase takes
 * the bought view out. An index from the carousel is read as a position in _offerViews, so the two
 * must keep the same order.
 */
#include "Game/Store/Offers/OffersSectionView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Offers/Carousel.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/OfferPurchase.h"
#include "Game/Store/Offers/Views/OfferView.h"

namespace store {

ENGINE_REGISTER(OffersSectionView)

void OffersSectionView::WhenCreated() {
    carousel->OnItemShow.Subscribe(this, &OffersSectionView::OnItemShow);
}

void OffersSectionView::Initialize() {
    // Earlier views go first, so that a repeated call does not double the strip.
    DestroyAllOffers();
    for (const OfferPtr& offer : GetCarouselOffers()) {
        const engine::Ref<OfferView> view = OfferView::Create(offer, container, false);
        view->OnOfferTap.Subscribe(this, &OffersSectionView::OnOfferTap);
        _offerViews.push_back(view);
    }
    if (_offerViews.empty()) {
        Owner().SetActive(false);
    }
}

OfferList OffersSectionView::GetCarouselOffers() const {
    OfferList offers = offerProvider->GetAvailableOffers();
    std::erase_if(offers, [](const OfferPtr& offer) { return offer->GetConfig().doNotShowInCarousel; });
    return offers;
}

void OffersSectionView::Refresh() {
    for (const engine::Ref<OfferView>& view : _offerViews) {
        view->Refresh();
    }
}

void OffersSectionView::ResizeCarousel() {
    std::vector<engine::Ref<engine::RectTransform>> items;
    for (const engine::Ref<OfferView>& view : _offerViews) {
        items.emplace_back(view->GetRect());
    }
    carousel->Initialize(items);
}

void OffersSectionView::OnItemShow(int itemIndex) {
    if (!HasItem(itemIndex)) {
        return;
    }
    const OfferView& view = *engine::At(_offerViews, itemIndex);
    // The count is raised before Log reads it, so the Show event includes this showing.
    boot::GameDataService::Instance().PlayerStatistics().AddOfferShowCount(view.Offer()->Id());
    LogOfferClose(carousel->PreviousPanelIndex());
    Log(view, OfferShowResultType::Show);
}

void OffersSectionView::LogOfferClose(int previousItemIndex) const {
    // The previous index may match no view, in which case no Close is logged.
    if (HasItem(previousItemIndex)) {
        Log(*engine::At(_offerViews, previousItemIndex), OfferShowResultType::Close);
    }
}

void OffersSectionView::OnOfferTap(OfferView& offerView) {
    Log(offerView, OfferShowResultType::Purchase);
    offerPurchase->OnOfferTap(offerView.Offer(), offerView.Price());
}

void OffersSectionView::CompletePurchase(const std::string& productId) {
    // An id without a view here leaves the strip as it is; the shade is still taken down.
    RemoveOfferView(productId);
    shadowHover->SetActive(false);
    // An offer that is still available, such as the one about forced advertisements, has lost its screen too.
    if (_offerViews.empty() || GetCarouselOffers().empty()) {
        Owner().SetActive(false);
    }
}

void OffersSectionView::RemoveOfferView(const std::string& productId) {
    const auto found =
        std::ranges::find(_offerViews, productId, [](const auto& view) { return view->Offer()->Id(); });
    if (found == _offerViews.end()) {
        return;
    }
    // The iterator is used before erase invalidates it, and the carousel is laid out again from
    // the shortened list before it moves on.
    DestroyOfferView(**found);
    _offerViews.erase(found);
    ResizeCarousel();
    carousel->MoveToNextPanel();
}

void OffersSectionView::DestroyOfferView(OfferView& offerView) {
    // The carousel counts the strip's children in this very frame.
    offerView.Owner().SetParent(nullptr);
    offerView.Owner().Destroy();
}

void OffersSectionView::DestroyAllOffers() {
    // The member is emptied before the loop, so no destroyed view remains listed in it.
    for (const engine::Ref<OfferView>& view : std::exchange(_offerViews, {})) {
        DestroyOfferView(*view);
    }
    // This also clears children of the strip that were not in _offerViews.
    container->DestroyChildren();
}

bool OffersSectionView::HasItem(int index) const {
    // With three views, 0 to 2 pass while -1 and 3 do not.
    return index >= 0 && index < engine::Count(_offerViews);
}

void OffersSectionView::Log(const OfferView& offerView, OfferShowResultType result) {
    const Offer& offer = *offerView.Offer();
    // The count is kept per offer id, and the popup raises the same one.
    const int timesShown = boot::GameDataService::Instance().PlayerStatistics().GetOfferShowCount(offer.Id());
    OfferLogger::LogOfferEvent(offer, Place, Type, result, timesShown);
}

}  // namespace store
