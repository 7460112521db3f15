#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

namespace store {

struct PurchaseResult;
class ProductBundleView;
class ProductDataBase;
class SingleProductData;

/// A section of the shop that holds a bundle of goods.
class BundleSection : public engine::Component {
public:
    virtual void Initialize() = 0;
    virtual void Refresh() = 0;
    virtual void OnPurchaseComplete(const PurchaseResult& result) = 0;

    void SetSectionVisible(bool isVisible) { Owner().SetActive(isVisible); }
};

/// Shows one of the store's bundle products until it is bought.
class SingleOfferBundle final : public BundleSection {
public:
    void Initialize() override;
    void Refresh() override {}
    void OnPurchaseComplete(const PurchaseResult& result) override;

    engine::Event<std::shared_ptr<const ProductDataBase>> OnProductTap;

private:
    void WhenEnabled() override;
    void BundleViewOnTap();
    std::shared_ptr<const SingleProductData> FindProduct() const;

    engine::Ref<ProductBundleView> bundleView;
    std::string productId;
    std::shared_ptr<const SingleProductData> _productData;

    ENGINE_FIELDS(SingleOfferBundle, bundleView, productId)
};

}  // namespace store
