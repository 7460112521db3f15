/*
 * Passes initialization, refreshes and purchase results on to each offer controller. After
 * initialization and after a purchase it shows the section if at least one controller's object is
 * active, and otherwise hides it; a refresh leaves the visibility alone.
 */
#include "Game/Store/Offers/DailyOfferSection.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Game/Store/Offers/OfferBundleController.h"

namespace store {

ENGINE_REGISTER(DailyOfferSection)

void DailyOfferSection::Initialize() {
    for (const auto& controller : offerBundleControllers) {
        controller->Initialize();
    }
    HideSectionIfNeeded();
}

void DailyOfferSection::Refresh() {
    for (const auto& controller : offerBundleControllers) {
        controller->Refresh();
    }
}

void DailyOfferSection::OnPurchaseComplete(const PurchaseResult& result) {
    for (const auto& controller : offerBundleControllers) {
        controller->OnPurchaseComplete(result);
    }
    // Has to come after the loop, in which a controller may have just hidden its own offer.
    HideSectionIfNeeded();
}

void DailyOfferSection::HideSectionIfNeeded() {
    // An empty list hides the section, as `any_of` is false for it.
    SetSectionVisible(std::ranges::any_of(
        offerBundleControllers, [](const auto& controller) { return controller->Owner().IsActive(); }));
}

}  // namespace store
