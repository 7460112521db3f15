/*
 * Opens the chests of a bought gem bundle and gives the player the gems. `CompletePurchaseRoutine`
 * draws the gems chest by chest, moving the bundle's open count towards the guaranteed rarity,
 * then collects the rewards, applies the changed counts and shows the result. The choice of what
 * to offer next depends on how the product was paid for. A request to buy again comes from the
 * result window, through the subscription made on creation.
 */
#include "Game/Store/GemBundles/GemBundlePurchase.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/RewardSource.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/GemBundles/GemBundleOpenResultView.h"
#include "Game/Store/Purchasing/PurchaseProcessor.h"

namespace store {

ENGINE_REGISTER(GemBundlePurchase)

namespace {

bool IsPaidByAd(const GemBundlePurchaseOption& option) {
    return option.paymentMethod == boot::PaymentMethod::AdView;
}

}  // namespace

void GemBundlePurchase::WhenCreated() {
    resultView->PurchaseOneMoreTimeRequest.Subscribe(this, &GemBundlePurchase::OnPurchaseOneMoreTime);
}

std::optional<boot::RareType> GemBundlePurchase::TryGetGrantedGemRarityIfNeed(
    const GemBundleOfferData& bundle, int openCount) {
    // `openCount` is the number opened before this chest. With a guarantee at 10, counts 0 to 8
    // give nothing and 9, the tenth chest, gives the rarity. A guarantee at 1 applies to each
    // chest.
    return openCount < bundle.grantedOpenNumber - 1 ? std::nullopt : std::optional(bundle.grantedRarity);
}

GemRewards GemBundlePurchase::OpenGemBundle(const GemBundleOfferData& bundle,
                                            const GemsBundleProductItem& item) const {
    boot::ProductsModel& products = boot::GameDataService::Instance().Products();
    const int openCount = products.GetGemBundleOpenCount(bundle.bundleId);
    const std::optional<boot::RareType> granted = TryGetGrantedGemRarityIfNeed(bundle, openCount);
    GemRewards gems = _gemBundleRewardProvider.CalculateGemRewards(item.GemChances, item.DropIfEmpty,
                                                                   item.MaxDropCount, granted);
    // Written after each chest, so the next one of the same purchase reads the new count. Ten
    // chests from count 3 with a guarantee at 10: the seventh is guaranteed and resets the count,
    // and the last three bring it to 3 again. A lucky drop of that rarity does not reset it.
    products.SetGemBundleOpenCount(bundle.bundleId, granted ? 0 : openCount + 1);
    return gems;
}

// The id is taken by value because the routine suspends, and a reference could outlive the
// caller's string.
engine::Routine GemBundlePurchase::CompletePurchaseRoutine(std::string productId) {
    const SingleProductPtr product = productProvider->Products().ValueOr(productId);
    const std::optional<GemBundleOfferData> bundle = productProvider->TryGetGemBundleByProductId(productId);
    // An id that is not a made product or belongs to no bundle ends the routine quietly, with no
    // count changed.
    if (!product || !bundle) {
        co_return;
    }
    GemRewards gems;
    for (const GemsBundleProductItem* chest : product->ItemsOf<GemsBundleProductItem>()) {
        std::ranges::copy(OpenGemBundle(*bundle, *chest), std::back_inserter(gems));
    }
    rewards::RewardList merged;
    // Combined only for collecting; the result window gets `gems` as drawn, with a slot for each
    // reward.
    rewards::AddAll(merged, _gemBundleRewardProvider.CombineGemRewards(gems));
    // Logging throws for a player with no completed stage; guarded, so that this does not keep the
    // rewards from being collected.
    engine::Guarded([&] { LogOpenGemBundleEvent(*bundle, productId); });
    co_await rewardService->CollectRewards(merged, rewards::RewardSource::GemBundlePurchase, false);
    co_await boot::GameDataService::Instance().Products().ApplyChanges();
    ShowResult(gems, *bundle, product);
}

void GemBundlePurchase::ShowResult(const GemRewards& gems, const GemBundleOfferData& bundle,
                                   const SingleProductPtr& product) const {
    if (product->Price.PaymentMethod != boot::PaymentMethod::AdView) {
        resultView->ShowResult(gems, product);
    } else if (PurchaseProcessor::CanPurchase(*product, boot::PaymentMethod::AdView)) {
        resultView->ShowResultWithAdButton(gems, product,
                                           *engine::FindIf(bundle.purchaseOptions, IsPaidByAd));
    } else {
        // With no further advertisement available, the repeat button sells a single chest for a
        // currency instead. If the bundle has no such option, or its product has not been made, it
        // falls back to the product just opened.
        const auto* single =
            engine::FindIf(bundle.purchaseOptions, [](const GemBundlePurchaseOption& option) {
                return !IsPaidByAd(option) && option.openCount == 1;
            });
        resultView->ShowResult(
            gems, single ? productProvider->Products().ValueOr(single->productId, product) : product);
    }
}

void GemBundlePurchase::LogOpenGemBundleEvent(const GemBundleOfferData& bundle,
                                              const std::string& productId) {
    const std::vector<int>& stages = boot::GameDataService::Instance().Player().CompletedStages();
    // Checked first, because the maximum of an empty list is undefined.
    if (stages.empty()) {
        throw engine::InvalidOperationError("The player has completed no stage.");
    }
    const GemBundlePurchaseOption& option =
        *std::ranges::find(bundle.purchaseOptions, productId, &GemBundlePurchaseOption::productId);
    const std::string purchaseOption =
        IsPaidByAd(option) ? "ad_view" : engine::Format("open_count_{0}", option.openCount);
    common::Logger::Send(common::OpenGemBundleEvent(std::ranges::max(stages), bundle.title, purchaseOption));
}

}  // namespace store
