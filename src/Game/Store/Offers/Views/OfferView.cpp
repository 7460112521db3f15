/*
 * Creates an offer's screen from its configured prefab, fills it, and raises events for the buy
 * and close buttons. It also stores when an offer's period began, so that a pack's timer has a
 * start to count from.
 */
#include "Game/Store/Offers/Views/OfferView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/Views/TimerView.h"

namespace store {

ENGINE_REGISTER(OfferView, &OfferView::Tap, &OfferView::Close)

engine::Ref<OfferView> OfferView::Create(const OfferPtr& offer, engine::Ref<engine::SceneObject> parent,
                                         bool isPopup) {
    const OfferConfig& config = offer->GetConfig();
    const engine::Ref<OfferView> view = config.viewPrefab.Instantiate(parent);
    view->Initialize(offer, OfferProvider::CreatePrice(config), isPopup);
    return view;
}

void OfferView::Initialize(const OfferPtr& offer, const store::Price& price, bool isPopup) {
    // These three are set before `ShowOffer`, which takes no arguments and reads them through
    // `Offer`, `Price` and `IsPopup`.
    _offer = offer;
    _price = price;
    _isPopup = isPopup;
    title->SetText(offer->GetConfig().title);
    ShowOffer();
}

void OfferView::Tap() {
    // An error in a subscriber is caught and logged here rather than reaching the button.
    engine::Guarded([this] { OnOfferTap.Raise(*this); });
}

void OfferView::Close() {
    engine::Guarded([this] { OnCloseTap.Raise(); });
}

// Takes the id by value because the routine may still be running after the caller's string is
// gone.
engine::Routine OfferView::TryActivateOffer(std::string productId, std::chrono::seconds delay) {
    boot::ProductsModel& products = boot::GameDataService::Instance().Products();
    const int64_t now = common::UtcNow().time_since_epoch().count();
    const std::optional<int64_t> start = products.GetOfferStartTime(productId);
    // Both sides are in milliseconds. With a delay of one hour (3600000) and a start of 1000000, a
    // new period begins from 4600000 on; one millisecond earlier the old one still runs.
    if (!start || *start <= now - std::chrono::milliseconds(delay).count()) {
        products.StartOffer(productId, now);
        co_await products.ApplyChanges();
    }
}

void OfferView::ShowPeriod(const ProductPackOffer& pack, TimerView& timerView) {
    // On the context, so that the save outlives the screen.
    boot::MetaGameContext::Instance()->Start(TryActivateOffer(pack.Id(), pack.Period()));
    // Comes after the activation, so that `PeriodStart` can reflect a start that was just stored.
    timerView.Initialize(pack.PeriodStart(), pack.Period());
}

}  // namespace store
