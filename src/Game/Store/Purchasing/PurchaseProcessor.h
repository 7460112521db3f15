#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Store/Advertising/Advertising.h"
#include "Game/Store/Catalog/ProductData.h"

namespace rewards {
class ProgressService;
}

namespace store {

struct PurchaseResult {
    bool Success = false;
    std::string ProductId;
    std::string Message;  // why it failed
};

/// Decides whether a product can be paid for, and takes the payment. It grants nothing: `StoreController`
/// does that when it hears the outcome.
class PurchaseProcessor final : public engine::Component {
public:
    static bool CanPurchase(const ProductDataBase& productDataModel, boot::PaymentMethod paymentMethod);
    /// Whether the wait after the last purchase is over.
    static bool CheckFreePurchase(const ProductDataBase& productDataModel);

    /// These two end in `OnPurchaseComplete`. A money price succeeds at once, as no real payment is taken,
    /// and so does a price in ads, which have been watched by then.
    engine::Routine PurchaseRoutine(ProductPtr productDataModel);
    engine::Routine PurchaseRoutine(Price price, std::string productId);

    /// Spends a skip ticket or else shows an ad, and ends in `OnAdvertisingComplete`; without an ad network
    /// it ends in a failed `OnPurchaseComplete`. Ignored while another ad is under way.
    void ShowAd(const ProductDataBase& productData, const std::string& placement);

    engine::Event<const PurchaseResult&> OnPurchaseComplete;
    /// The product's id, whether the reward was earned, and the error.
    engine::Event<std::string, bool, std::string> OnAdvertisingComplete;

private:
    engine::Routine InsidePurchaseRoutine(std::string productId, boot::CurrencyType currencyType, int value);
    engine::Routine FreePurchase(std::string productId);
    void AdPurchase(const std::string& productId);

    void RequestAd(const std::string& productId, const std::string& placement);
    /// Notes which product the ad is for, and gives the callback for its end.
    RewardedCallback BeginAd(const std::string& productId);
    void AdPurchaseComplete(bool success, const std::string& error);
    engine::Routine ApplyAdReward(bool success, std::string error);

    engine::Ref<rewards::ProgressService> progressService;
    bool _isAdShowing = false;

    ENGINE_FIELDS(PurchaseProcessor, progressService)
};

}  // namespace store
