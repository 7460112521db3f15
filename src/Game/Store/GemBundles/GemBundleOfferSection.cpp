/*
 * Builds a card for each gem bundle and keeps the cards in step with the player's count of opened
 * chests. `Initialize` replaces all cards; `Refresh` and the ad timer check then work on those in
 * `_views`. Taps on a card come back here, where a purchase is passed on through `OnProductTap`
 * and an info tap opens the window of chances.
 */
#include "Game/Store/GemBundles/GemBundleOfferSection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/GemBundles/GemBundleInfoView.h"
#include "Game/Store/GemBundles/GemBundleOfferView.h"

namespace store {

ENGINE_REGISTER(GemBundleOfferSection)

namespace {

// Counts the chest with the guaranteed gem too: with a guarantee at 10 and 9 opened it gives 1, so
// the next chest is the guaranteed one.
int ChestsLeft(const GemBundleOfferModel& model) {
    return model.GemBundleOfferData.grantedOpenNumber -
           boot::GameDataService::Instance().Products().GetGemBundleOpenCount(model.BundleId);
}

}  // namespace

void GemBundleOfferSection::Initialize(const std::vector<GemBundleOfferModel>& models) {
    Clear();
    try {
        for (const GemBundleOfferModel& model : models) {
            AddCard(model);
        }
    } catch (const std::exception& error) {
        common::Logger::LogException(error);
        // Also removes a card whose setup threw halfway: it is already a child of `content`,
        // though not yet in `_views`.
        Clear();
    }
}

void GemBundleOfferSection::AddCard(const GemBundleOfferModel& model) {
    const engine::Ref<GemBundleOfferView> view = model.GemBundleOfferData.prefab.Instantiate(content);
    view->Initialize(model, model.GemBundleOfferData.chestIcon, ChestsLeft(model));
    view->PurchaseAction.Subscribe(this, &GemBundleOfferSection::OnPurchaseButtonTap);
    view->TapInfoAction.Subscribe(this, &GemBundleOfferSection::OnInfoButtonTap);
    _views.push_back(view);
}

void GemBundleOfferSection::Clear() {
    _views.clear();
    content->DestroyChildren();
}

void GemBundleOfferSection::Refresh() {
    engine::Guarded([this] {
        for (const engine::Ref<GemBundleOfferView>& view : _views) {
            // The count is read anew each time, as purchases change it after the card was made.
            view->Refresh(ChestsLeft(view->GemBundle()));
        }
    });
}

engine::Routine GemBundleOfferSection::ValidateAdTimerAndRefresh() {
    // Has to finish first, so that the cards are redrawn with the limits already checked.
    co_await ValidateAdTimer();
    Refresh();
}

engine::Routine GemBundleOfferSection::ValidateAdTimer() {
    for (const engine::Ref<GemBundleOfferView>& view : _views) {
        for (const GemBundleProductModel& product : view->GemBundle().Products) {
            if (product.ProductData->Price.PaymentMethod == boot::PaymentMethod::AdView) {
                _dalyLimitValidator.Validate(*product.ProductData);
            }
        }
    }
    // Applied once, after the products of all cards have been checked.
    co_await GemBindleDailyLimitValidator::ApplyChanges();
}

void GemBundleOfferSection::OnInfoButtonTap(const GemBundleOfferModel& model) {
    gemBundleInfoView->ShowInfo(model);
}

}  // namespace store
