/*
 * Shows the gems of a purchase with a button to buy again. The two `ShowResult` methods prepare
 * the button for a price or for an advertisement, then `Open` shows the window, remembers the
 * product and passes the slots to `ShowView`. Pressing the button closes the window and raises
 * `PurchaseOneMoreTimeRequest` with that product.
 */
#include "Game/Store/GemBundles/GemBundleOpenResultView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Container.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/GemViews/GemList.h"
#include "Game/Hero/GemViews/GemSlotSharedPool.h"
#include "Game/Hero/GemViews/GemSlotView.h"
#include "Game/Rewards/Types/SortOrders.h"
#include "Game/Store/Catalog/ProductIconsConfig.h"
#include "Game/Store/GemBundles/OpenGemBundleOptionViews.h"
#include "Game/Store/GemBundles/PriceButtonView.h"

namespace store {

ENGINE_REGISTER(GemBundleOpenResultView, &GemBundleOpenResultView::CloseView,
                &GemBundleOpenResultView::PurchaseOneMoreTime)

void GemBundleOpenResultView::WhenCreated() {
    // Done on creation, so that the list's pool is ready before the first result is shown.
    pool->Initialize();
}

std::vector<hero::GemSlotData> GemBundleOpenResultView::GetGemSlotsData(const GemRewards& rewards) {
    std::vector<hero::GemSlotData> slots;
    for (const auto& reward : rewards) {
        slots.push_back({.Gem = hero::Gem(reward->GemRow), .Count = reward->Count});
    }
    // Highest order first. The sort is stable, so gems of equal rarity stay in the order of the
    // rewards.
    std::ranges::stable_sort(slots, std::greater{}, [](const hero::GemSlotData& slot) {
        return rewards::RarityExtension::GetSoringOrder(slot.Gem.Rarity());
    });
    return slots;
}

void GemBundleOpenResultView::ShowResult(const GemRewards& rewards, const SingleProductPtr& product) {
    // Returns before anything is touched, so a window already open keeps its gems and product.
    if (rewards.empty()) {
        return;
    }
    const Price& price = product->Price;
    simplePriceView->Setup(price.ToString(),
                           productIconsConfig->TryGetIconForPaymentMethod(price.PaymentMethod), {});
    Open(rewards, product, false);
}

void GemBundleOpenResultView::ShowResultWithAdButton(const GemRewards& rewards,
                                                     const SingleProductPtr& product,
                                                     const GemBundlePurchaseOption& option) {
    if (rewards.empty()) {
        return;
    }
    adOpenOptionView->Setup({product, option});
    Open(rewards, product, true);
}

void GemBundleOpenResultView::Open(const GemRewards& rewards, const SingleProductPtr& product, bool isForAd) {
    uiContainer->Show();
    _singleProductData = product;
    // Just one of the two buttons is active, and both are set each time, since the last result may
    // have used the other.
    gemButton->SetActive(!isForAd);
    adOpenOptionView->Owner().SetActive(isForAd);
    ShowView(GetGemSlotsData(rewards));
}

void GemBundleOpenResultView::ShowView(const std::vector<hero::GemSlotData>& slots) {
    // `Open` never gets here without slots, as its callers return early; this is for direct calls.
    if (slots.empty()) {
        common::Logger::LogError(this, "Failed to Show Gem Chest rewards. Gem is null.");
        CloseView();
        return;
    }
    const bool isSingle = slots.size() == 1;
    // Both views are switched each time, or the one used for the last result would stay visible.
    gemList->Owner().SetActive(!isSingle);
    singleGemView->Owner().SetActive(isSingle);
    if (isSingle) {
        singleGemView->Refresh(slots.front());
    } else {
        gemList->Refresh(slots);
    }
}

// Leaves `_singleProductData` as it is; the next `Open` replaces it.
void GemBundleOpenResultView::CloseView() {
    gemList->Clear();
    uiContainer->Hide();
}

void GemBundleOpenResultView::PurchaseOneMoreTime() {
    if (_singleProductData) {
        // Closes before raising: a handler may show the next result at once, and closing
        // afterwards would hide it.
        CloseView();
        PurchaseOneMoreTimeRequest.Raise(_singleProductData);
    }
}

}  // namespace store
