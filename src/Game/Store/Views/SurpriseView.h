#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Store/Catalog/ProductData.h"

namespace store {

/// A gift that does not say what it holds, and goes when it is tapped.
class SurpriseView final : public engine::Component {
public:
    void Initialize(const SingleProductPtr& singleProductData);
    void Hide() { viewToHide->SetActive(false); }
    /// For its button.
    void OnTap();

    engine::Event<SingleProductPtr> OnSurpriseTap;

private:
    engine::Ref<engine::SceneObject> viewToHide;
    SingleProductPtr _singleProductData;

    ENGINE_FIELDS(SurpriseView, viewToHide)
};

}  // namespace store
