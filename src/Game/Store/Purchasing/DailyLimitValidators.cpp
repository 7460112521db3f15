/*
 * Clears daily counters in the products model once `LimitPeriod` has passed since a product's
 * purchase. `Validate` only changes the model, and `ApplyChanges` has to follow to save it.
 */
#include "Game/Store/Purchasing/DailyLimitValidators.h"

#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Purchasing/PurchaseTimes.h"

namespace store {

namespace {

boot::ProductsModel& Products() {
    return boot::GameDataService::Instance().Products();
}

// The limit itself counts as passed. Ad views use this check too, so their reset depends on the
// last purchase, not on the last view.
bool HasDayPassed(const ProductDataBase& product) {
    return TimeSincePurchase(product.Id) >= LimitPeriod;
}

void ValidatePurchaseCount(const ProductDataBase& product) {
    if (HasDayPassed(product)) {
        Products().ClearDailyPurchaseCount(product.Id);
    }
}

void ValidateAdViews(const ProductDataBase& product) {
    if (HasDayPassed(product)) {
        Products().SetProductAdViewCount(product.Id, 0);
    }
}

}  // namespace

template <class Product>
engine::Routine IDalyLimitValidator<Product>::ApplyChanges() {
    // Hands back the model's own routine, which the caller has to run.
    return Products().ApplyChanges();
}

// The template's body is in this file, so a validator for another product type needs its own line
// here to link.
template class IDalyLimitValidator<ProductDataBase>;
template class IDalyLimitValidator<SeriesProductData>;
template class IDalyLimitValidator<SingleProductData>;

void GemBindleDailyLimitValidator::Validate(const ProductDataBase& productsData) const {
    engine::Guarded([&] { ValidateAdViews(productsData); });
}

void ProductSeriesDailyLimitValidator::Validate(const SeriesProductData& productsData) const {
    // A limit below 1 leaves the counts alone, while a series with no limit set goes on to the
    // loop.
    if (productsData.DailyLimit && *productsData.DailyLimit < 1) {
        return;
    }
    // One guard covers the whole loop, so an error on one product also skips those after it.
    engine::Guarded([&] {
        for (const SingleProductPtr& product : productsData.Products) {
            ValidatePurchaseCount(*product);
        }
    });
}

void SingleProductDailyLimitValidator::Validate(const SingleProductData& productsData) const {
    engine::Guarded([&] {
        ValidatePurchaseCount(productsData);
        if (productsData.Price.PaymentMethod == boot::PaymentMethod::AdView) {
            ValidateAdViews(productsData);
        }
    });
}

}  // namespace store
