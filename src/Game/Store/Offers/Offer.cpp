/*
 * Supplies a pack's countdown: the length comes from its product, the start from the products
 * model.
 */
#include "Game/Store/Offers/Offer.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Catalog/ProductData.h"

namespace store {

std::chrono::seconds ProductPackOffer::Period() const {
    return ProductData->FirstPurchaseDelay();
}

common::UtcTime ProductPackOffer::PeriodStart() const {
    const std::optional<int64_t> start = boot::GameDataService::Instance().Products().GetOfferStartTime(Id());
    // The stored start is in milliseconds. Without one, each call returns the current moment.
    return start ? common::UtcTime(std::chrono::milliseconds(*start)) : common::UtcNow();
}

}  // namespace store
