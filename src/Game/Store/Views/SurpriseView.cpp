/*
 * Keeps one product behind a gift: Initialize stores it and shows the view, and a tap hides the
 * view and raises the event with that product.
 */
#include "Game/Store/Views/SurpriseView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"

namespace store {

ENGINE_REGISTER(SurpriseView, &SurpriseView::OnTap)

void SurpriseView::Initialize(const SingleProductPtr& singleProductData) {
    engine::Guarded([&] {
        engine::Require(singleProductData, "singleProductData");
        _singleProductData = singleProductData;
        viewToHide->SetActive(true);
    });
}

void SurpriseView::OnTap() {
    engine::Guarded([this] {
        engine::Require(_singleProductData, "_singleProductData");
        // Hidden before the event, so a handler that calls Initialize for another gift does not
        // have its view hidden again.
        Hide();
        OnSurpriseTap.Raise(_singleProductData);
    });
}

}  // namespace store
