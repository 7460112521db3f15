#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace store {

struct PurchaseResult;
class OfferBundleController;

/// Several offers under one heading of the shop, which goes with the last of them.
class DailyOfferSection final : public engine::Component {
public:
    void Initialize();
    void Refresh();
    void OnPurchaseComplete(const PurchaseResult& result);
    void SetSectionVisible(bool isVisible) { Owner().SetActive(isVisible); }

private:
    void HideSectionIfNeeded();

    std::vector<engine::Ref<OfferBundleController>> offerBundleControllers;

    ENGINE_FIELDS(DailyOfferSection, offerBundleControllers)
};

}  // namespace store
