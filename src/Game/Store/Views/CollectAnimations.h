/*
 * Declares a shared base that reacts to a tapped product, and two components that differ in the
 * view they listen to. A subclass adds a view reference and the subscription made in WhenEnabled.
 */
#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Store/Catalog/ProductData.h"

namespace quests {
class CollectResourceParticles;
}

namespace store {

class ProductViewBase;
class SurpriseView;

/// Plays a burst of coins or gems when a free product is taken whose first item is a currency.
class AbstractFreeProductModelCollectAnimation : public engine::Component {
protected:
    void OnTap(const ProductPtr& product);

private:
    // The pointer is taken by value so that the routine still owns the product after it has waited
    // a frame.
    engine::Routine Play(SingleProductPtr product);

    engine::Template<quests::CollectResourceParticles> particlesPrefab;
    engine::Ref<engine::SceneObject> particlesParent;
    // Empty until the first free tap; OnTap fills it before Play uses it.
    engine::Ref<quests::CollectResourceParticles> _spawnedParticles;

    ENGINE_FIELDS(AbstractFreeProductModelCollectAnimation, particlesPrefab, particlesParent)
};

class FreeSingleProductViewCollectAnimation final : public AbstractFreeProductModelCollectAnimation {
private:
    void WhenEnabled() override;

    engine::Ref<ProductViewBase> singleProductView;

    ENGINE_FIELDS(FreeSingleProductViewCollectAnimation, singleProductView)
};

class SurpriseViewCollectAnimation final : public AbstractFreeProductModelCollectAnimation {
private:
    void WhenEnabled() override;

    engine::Ref<SurpriseView> surpriseView;

    ENGINE_FIELDS(SurpriseViewCollectAnimation, surpriseView)
};

}  // namespace store
