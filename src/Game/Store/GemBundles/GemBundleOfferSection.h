#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/GemBundleOffersConfig.h"
#include "Game/Store/Purchasing/DailyLimitValidators.h"

namespace store {

class GemBundleInfoView;
class GemBundleOfferView;

/// The shop's section of gem bundles, with a card for each.
class GemBundleOfferSection final : public engine::Component {
public:
    /// An error is logged and leaves the section empty.
    void Initialize(const std::vector<GemBundleOfferModel>& models);
    void Refresh();
    void Clear();
    /// Lifts the daily limits of the chests for advertisements, where a day has passed.
    engine::Routine ValidateAdTimerAndRefresh();

    engine::Event<SingleProductPtr> OnProductTap;

private:
    void AddCard(const GemBundleOfferModel& model);
    engine::Routine ValidateAdTimer();
    void OnPurchaseButtonTap(const GemBundleProductModel& product) {
        OnProductTap.Raise(product.ProductData);
    }
    void OnInfoButtonTap(const GemBundleOfferModel& model);

    engine::Ref<engine::SceneObject> content;
    engine::Ref<GemBundleInfoView> gemBundleInfoView;
    std::vector<engine::Ref<GemBundleOfferView>> _views;
    GemBindleDailyLimitValidator _dalyLimitValidator;

    ENGINE_FIELDS(GemBundleOfferSection, content, gemBundleInfoView)
};

}  // namespace store
