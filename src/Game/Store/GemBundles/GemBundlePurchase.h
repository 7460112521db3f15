#pragma once

#include <optional>
#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/GemBundles/GemBundleRewardProvider.h"

namespace rewards {
class RewardService;
}

namespace store {

class GemBundleOpenResultView;
class ProductProvider;

/// Opens the chests of a gem bundle that has been paid for, grants their gems and shows them.
class GemBundlePurchase final : public engine::Component {
public:
    /// The guaranteed rarity, if the chest that follows `openCount` ordinary ones is due to hold it.
    static std::optional<boot::RareType> TryGetGrantedGemRarityIfNeed(const GemBundleOfferData& bundle,
                                                                      int openCount);

    /// Does nothing for a product that belongs to no bundle.
    engine::Routine CompletePurchaseRoutine(std::string productId);
    /// Rolls one chest and counts it towards the guaranteed gem, without saving.
    GemRewards OpenGemBundle(const GemBundleOfferData& bundle, const GemsBundleProductItem& item) const;

    /// The player has asked the result window for another purchase.
    engine::Event<ProductPtr> PurchaseOneMoreTime;

private:
    void WhenCreated() override;
    void OnPurchaseOneMoreTime(const ProductPtr& product) { PurchaseOneMoreTime.Raise(product); }
    void ShowResult(const GemRewards& gems, const GemBundleOfferData& bundle,
                    const SingleProductPtr& product) const;
    static void LogOpenGemBundleEvent(const GemBundleOfferData& bundle, const std::string& productId);

    engine::Ref<rewards::RewardService> rewardService;
    engine::Ref<ProductProvider> productProvider;
    engine::Ref<GemBundleOpenResultView> resultView;
    GemBundleRewardProvider _gemBundleRewardProvider;

    ENGINE_FIELDS(GemBundlePurchase, rewardService, productProvider, resultView)
};

}  // namespace store
