/*
 * Stores counters and times under product, bundle and offer ids. Reading a missing count or time
 * adds no entry, while the setters and counting methods create one. Times are stored as given and
 * brought into the calendar range on reading, so a damaged saved value cannot overflow later sums.
 */
#include "Game/Boot/GameData/Models/ProductsModel.h"

#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/Models/StoredValues.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

int64_t ProductsModel::LeastSurpriseTime() const {
    // Zero is the start of 1970 and lies within the range, so the fallback passes through
    // unchanged.
    return WithinCalendar(_data.LeastSurpriseTime.value_or(0));
}

int ProductsModel::GetDailyPurchaseCount(const std::string& productId) const {
    return _data.ProductPurchaseCount.ValueOr(productId);
}

void ProductsModel::AddDailyPurchaseCount(const std::string& productId) {
    // No day is tracked here: the count runs on until ClearDailyPurchaseCount is called.
    Increase(_data.ProductPurchaseCount[productId]);
}

void ProductsModel::ClearDailyPurchaseCount(const std::string& productId) {
    // Clearing stores a zero and keeps the entry, or adds one for an unknown product.
    _data.ProductPurchaseCount[productId] = 0;
}

std::optional<int64_t> ProductsModel::GetProductPurchaseTime(const std::string& productId) const {
    // A stored time beyond the year 9999, for example, comes back as 253402300799999.
    return StoredTime(_data.ProductIdPurchaseTime, productId);
}

void ProductsModel::SetProductPurchaseTime(const std::string& productId, int64_t unixTimeMilliseconds) {
    common::Logger::LogDebug(this, engine::Format("SetProductPurchaseTime: productId: {0}, time: {1}",
                                                  productId, unixTimeMilliseconds));
    _data.ProductIdPurchaseTime[productId] = unixTimeMilliseconds;
}

int ProductsModel::GetProductAdViewCount(const std::string& productId) const {
    return _data.ProductIdAdViews.ValueOr(productId);
}

void ProductsModel::SetProductAdViewCount(const std::string& productId, int count) {
    // This replaces the count, so a caller that adds a view must read the old number first.
    _data.ProductIdAdViews[productId] = count;
}

int ProductsModel::GetGemBundleOpenCount(const std::string& bundleId) const {
    return _data.GemBundleOpenCount.ValueOr(bundleId);
}

void ProductsModel::SetGemBundleOpenCount(const std::string& bundleId, int count) {
    _data.GemBundleOpenCount[bundleId] = count;
}

std::optional<int64_t> ProductsModel::GetOfferStartTime(const std::string& productId) const {
    return StoredTime(_data.OfferIdStartTime, productId);
}

void ProductsModel::StartOffer(const std::string& productId, int64_t unixTimeMilliseconds) {
    // Starting an offer again overwrites its earlier start time.
    _data.OfferIdStartTime[productId] = unixTimeMilliseconds;
}

int ProductsModel::GetOfferShowCount(const std::string& offerId) const {
    return _data.OfferShow.ValueOr(offerId);
}

void ProductsModel::AddOfferShowCount(const std::string& offerId) {
    Increase(_data.OfferShow[offerId]);
}

void ProductsModel::ClearOfferShowCount(const std::string& offerId) {
    _data.OfferShow[offerId] = 0;
}

}  // namespace boot
