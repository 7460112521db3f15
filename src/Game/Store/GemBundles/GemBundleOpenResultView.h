#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Hero/GemViews/GemSlotData.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"
#include "Game/Store/GemBundles/GemBundleRewardProvider.h"

namespace hero {
class GemList;
class GemSlotSharedPool;
class GemSlotView;
}  // namespace hero

namespace ui {
class Container;
}

namespace store {

class AdOpenOptionView;
class ProductIconsConfig;
class SimplePriceView;

/// The window that shows the gems of a purchase, and offers another.
class GemBundleOpenResultView final : public engine::Component {
public:
    /// A slot for each reward, the rarest first.
    static std::vector<hero::GemSlotData> GetGemSlotsData(const GemRewards& rewards);

    /// These two show nothing without gems. `product` is what the repeat button buys.
    void ShowResult(const GemRewards& rewards, const SingleProductPtr& product);
    void ShowResultWithAdButton(const GemRewards& rewards, const SingleProductPtr& product,
                                const GemBundlePurchaseOption& option);
    /// The list for several gems and the single slot for one. Without a gem it logs an error and closes.
    void ShowView(const std::vector<hero::GemSlotData>& slots);
    void CloseView();
    void PurchaseOneMoreTime();

    engine::Event<ProductPtr> PurchaseOneMoreTimeRequest;

private:
    void WhenCreated() override;
    void Open(const GemRewards& rewards, const SingleProductPtr& product, bool isForAd);

    engine::Ref<hero::GemList> gemList;
    engine::Ref<hero::GemSlotSharedPool> pool;  // the list's
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<SimplePriceView> simplePriceView;
    engine::Ref<AdOpenOptionView> adOpenOptionView;
    engine::Ref<engine::SceneObject> gemButton;
    engine::Ref<ProductIconsConfig> productIconsConfig;
    engine::Ref<hero::GemSlotView> singleGemView;
    SingleProductPtr _singleProductData;

    ENGINE_FIELDS(GemBundleOpenResultView, gemList, pool, uiContainer, simplePriceView, adOpenOptionView,
                  gemButton, productIconsConfig, singleGemView)
};

}  // namespace store
