#pragma once

#include "Engine/Routines/Routine.h"
#include "Game/Store/Catalog/ProductData.h"

namespace store {

/// Lifts daily limits once a day has passed since a product's last purchase. Validate any number of products,
/// then save once. `Validate` logs its errors.
template <class Product>
class IDalyLimitValidator {
public:
    virtual ~IDalyLimitValidator() = default;

    virtual void Validate(const Product& productsData) const = 0;
    static engine::Routine ApplyChanges();
};

/// Resets a product's ad views.
class GemBindleDailyLimitValidator final : public IDalyLimitValidator<ProductDataBase> {
public:
    void Validate(const ProductDataBase& productsData) const override;
};

/// Resets the purchase counts of a series' products.
class ProductSeriesDailyLimitValidator final : public IDalyLimitValidator<SeriesProductData> {
public:
    void Validate(const SeriesProductData& productsData) const override;
};

/// Resets a product's purchase count and, if ads pay for it, its ad views.
class SingleProductDailyLimitValidator final : public IDalyLimitValidator<SingleProductData> {
public:
    void Validate(const SingleProductData& productsData) const override;
};

}  // namespace store
