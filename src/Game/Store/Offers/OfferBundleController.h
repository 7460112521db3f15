#pragma once

#include "Engine/Scene/Component.h"

namespace store {

struct PurchaseResult;
class CustomOfferView;
class OfferConfig;

/// Shows one offer in a view of its own on the shop page, while it is available and until it is bought.
class OfferBundleController final : public engine::Component {
public:
    void Initialize();
    void Refresh();
    void OnPurchaseComplete(const PurchaseResult& result);
    void SetVisible(bool isVisible) { Owner().SetActive(isVisible); }

private:
    engine::Ref<CustomOfferView> customOfferView;
    engine::Ref<OfferConfig> offerConfig;

    ENGINE_FIELDS(OfferBundleController, customOfferView, offerConfig)
};

}  // namespace store
