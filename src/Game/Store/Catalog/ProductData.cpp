/*
 * Answers which wait follows a purchase and which product comes next in an ad series, both by the
 * number of steps done.
 */
#include "Game/Store/Catalog/ProductData.h"

#include "Engine/Core/Checked.h"

namespace store {

std::optional<std::chrono::seconds> ProductDataBase::GetPurchaseDelay(int purchaseCount) const {
    const bool isUnlimited = DailyLimit && *DailyLimit <= 0;
    // Without a limit the first delay is used again after each purchase. Otherwise, with two
    // delays and a limit of 3, purchase 2 takes the second and purchase 3 finds none.
    const int index = isUnlimited || purchaseCount <= 0 ? 0 : purchaseCount - 1;
    return index < engine::Count(PurchaseDelays) ? std::optional(PurchaseDelays[index]) : std::nullopt;
}

std::chrono::seconds ProductDataBase::FirstPurchaseDelay() const {
    return PurchaseDelays.empty() ? std::chrono::seconds::zero() : PurchaseDelays.front();
}

// The reference points into this model, so it must not outlive it.
const SingleProductPtr& AdSeriesModel::NextProduct(int viewCount) const {
    return viewCount < TargetViewCount() ? engine::At(Products, viewCount) : Reward;
}

}  // namespace store
