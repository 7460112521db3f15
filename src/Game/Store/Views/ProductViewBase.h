#pragma once

#include "Engine/Core/Errors.h"
#include "Engine/Core/Event.h"
#include "Game/Store/Catalog/ProductData.h"
#include "Game/Store/Views/PriceView.h"

namespace store {

/// A card of a store section. It only shows a product and reports taps; the section sets its state.
class ProductViewBase : public engine::Component {
public:
    virtual void Initialize(const ProductPtr& productData) = 0;
    virtual void SetState(ProductViewState state) = 0;
    virtual void SetTimerText(const std::string& text) = 0;
    virtual void SetAdViews(int currentValue, int targetValue) = 0;
    virtual ProductViewState GetState() const = 0;
    virtual void Refresh() {}
    /// For the card's button.
    virtual void Tap() {}

    /// The product that a tap would buy.
    const ProductPtr& ProductDataModel() const { return _productDataModel; }

    engine::Event<ProductPtr> OnTap;

protected:
    /// Throws for a product of another kind.
    template <class Product>
    static std::shared_ptr<const Product> Expect(const ProductPtr& productData) {
        auto product = std::dynamic_pointer_cast<const Product>(productData);
        if (!product) {
            throw engine::ArgumentError("productData", "The card cannot show this kind of product.");
        }
        return product;
    }

    ProductPtr _productDataModel;
};

}  // namespace store
