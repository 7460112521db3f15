/*
 * Shows the bundle product named by productId and raises OnProductTap when it is tapped.
 * Initialize finds the product and fills the view, or hides the section; _productData then ties
 * the tap and purchase handlers to that product.
 */
#include "Game/Store/Offers/SingleOfferBundle.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/Views/CustomOffers/ProductBundleView.h"
#include "Game/Store/Purchasing/PurchaseProcessor.h"

namespace store {

ENGINE_REGISTER(SingleOfferBundle)

void SingleOfferBundle::WhenEnabled() {
    bundleView->OnTap.SubscribeWhileEnabled(this, &SingleOfferBundle::BundleViewOnTap);
}

void SingleOfferBundle::Initialize() {
    const auto product = FindProduct();
    if (!product) {
        common::Logger::LogError(this, "Failed to get product bundle with id: " + productId);
    }
    // A missing product and a one-time bundle already bought both hide the section. On a first
    // call _productData then stays null, so a tap raises nothing.
    if (!product || (product->IsOneTimePurchase && OfferProvider::IsPurchased(productId))) {
        SetSectionVisible(false);
        return;
    }
    _productData = product;
    bundleView->Initialize(*product);
}

std::shared_ptr<const SingleProductData> SingleOfferBundle::FindProduct() const {
    for (const auto& product : boot::MetaGameContext::Instance()->ProductProvider()->GetBundleProducts()) {
        if (product->Id == productId) {
            return product;
        }
    }
    return nullptr;
}

void SingleOfferBundle::OnPurchaseComplete(const PurchaseResult& result) {
    // A failed purchase or a different product id leaves the section as it is.
    if (result.Success && _productData && _productData->Id == result.ProductId) {
        SetSectionVisible(false);
    }
}

void SingleOfferBundle::BundleViewOnTap() {
    if (_productData) {
        OnProductTap.Raise(_productData);
    }
}

}  // namespace store
