#pragma once

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/ProductsData.h"

namespace boot {

/// What the store and the offers remember between runs; the rules are theirs. Times are UTC Unix
/// milliseconds.
class ProductsModel final : public RecordModel<ProductsData> {
public:
    using RecordModel::RecordModel;

    /// When the last surprise product was taken, or 0.
    int64_t LeastSurpriseTime() const;
    void SetSurpriseTime(int64_t unixTimeMilliseconds) { _data.LeastSurpriseTime = unixTimeMilliseconds; }

    int GetDailyPurchaseCount(const std::string& productId) const;
    void AddDailyPurchaseCount(const std::string& productId);
    void ClearDailyPurchaseCount(const std::string& productId);
    std::optional<int64_t> GetProductPurchaseTime(const std::string& productId) const;
    void SetProductPurchaseTime(const std::string& productId, int64_t unixTimeMilliseconds);

    /// The advertisements watched towards a product that is paid with them.
    int GetProductAdViewCount(const std::string& productId) const;
    void SetProductAdViewCount(const std::string& productId, int count);
    /// How often a gem bundle was opened since its guaranteed drop.
    int GetGemBundleOpenCount(const std::string& bundleId) const;
    void SetGemBundleOpenCount(const std::string& bundleId, int count);

    std::optional<int64_t> GetOfferStartTime(const std::string& productId) const;
    void StartOffer(const std::string& productId, int64_t unixTimeMilliseconds);
    int GetOfferShowCount(const std::string& offerId) const;
    void AddOfferShowCount(const std::string& offerId);
    void ClearOfferShowCount(const std::string& offerId);
};

}  // namespace boot
