/*
 * Gives the main screens one place to get their services from, as `CoreGameContext` does for a
 * match. The two holders are found and remembered apart, because `SceneContext` keeps a separate
 * slot for each type. All services but `RewardedSkipits` are links to be filled by the scene, and
 * may be empty.
 */
#pragma once

#include <memory>

#include "Game/Boot/Initializations/SceneContext.h"

namespace casting {
// Declared only, which is enough for links; a user of a service includes its header.
class SpellCollectionConfig;
}  // namespace casting

namespace hero {
class DeckSpellProvider;
class GearManagerView;
class GearResources;
class GemMerger;
class Inventory;
class PlayerGear;
class SpellCardService;
}  // namespace hero

namespace rewards {
class RewardService;
}  // namespace rewards

namespace store {
class OfferPopup;
class OfferProvider;
class OfferPurchase;
class ProductProvider;
class RewardedSkipits;
}  // namespace store

namespace boot {

/// Hands out the services of the main screens: `MetaGameContext::Instance()->RewardService()`.
class MetaGameContext final : public SceneContext<MetaGameContext> {
public:
    // Defined in the .cpp, where `RewardedSkipits` is a full type.
    MetaGameContext();

    engine::Ref<hero::PlayerGear> PlayerGear() const { return playerGear; }
    engine::Ref<hero::Inventory> Inventory() const { return inventory; }
    engine::Ref<hero::GearManagerView> GearManagerView() const { return gearManagerView; }
    engine::Ref<rewards::RewardService> RewardService() const { return rewardService; }
    engine::Ref<hero::GemMerger> GemMerger() const { return gemMerger; }
    engine::Ref<hero::SpellCardService> SpellCardService() const { return spellCardService; }
    // The match holder has an accessor of the same name, with a link of its own that is set
    // separately.
    engine::Ref<hero::DeckSpellProvider> DeckSpellProvider() const { return deckSpellProvider; }
    engine::Ref<hero::GearResources> GearResources() const { return gearResources; }
    engine::Ref<store::OfferProvider> OfferProvider() const { return offerProvider; }
    engine::Ref<store::OfferPopup> OfferPopup() const { return offerPopup; }
    engine::Ref<store::ProductProvider> ProductProvider() const { return productProvider; }
    engine::Ref<casting::SpellCollectionConfig> SpellCollectionConfig() const {
        return spellCollectionConfig;
    }
    engine::Ref<store::OfferPurchase> OfferPurchase() const { return offerPurchase; }

    // Never empty, as the constructor makes it. It is not the object that `CoreGameContext` hands
    // out, since each holder makes its own.
    store::RewardedSkipits& RewardedSkipits() const { return *_rewardedSkipits; }

private:
    // Filled through `ENGINE_FIELDS` below, and not by the constructor.
    engine::OptionalRef<hero::PlayerGear> playerGear;
    engine::OptionalRef<hero::Inventory> inventory;
    engine::OptionalRef<hero::GearManagerView> gearManagerView;
    engine::OptionalRef<rewards::RewardService> rewardService;
    engine::OptionalRef<hero::GemMerger> gemMerger;
    engine::OptionalRef<hero::SpellCardService> spellCardService;
    engine::OptionalRef<hero::DeckSpellProvider> deckSpellProvider;
    engine::OptionalRef<hero::GearResources> gearResources;
    engine::OptionalRef<store::OfferProvider> offerProvider;
    engine::OptionalRef<store::OfferPopup> offerPopup;
    engine::OptionalRef<store::ProductProvider> productProvider;
    engine::OptionalRef<casting::SpellCollectionConfig> spellCollectionConfig;
    engine::OptionalRef<store::OfferPurchase> offerPurchase;
    // Shared rather than unique, so that the implicit destructor compiles with the type only
    // declared.
    std::shared_ptr<store::RewardedSkipits> _rewardedSkipits;

    // Names the links and leaves out `_rewardedSkipits`, which does not come from the scene. A new
    // link has to be added here as well as above.
    ENGINE_FIELDS(MetaGameContext, gearManagerView, playerGear, gemMerger, deckSpellProvider, gearResources,
                  inventory, rewardService, spellCardService, spellCollectionConfig, productProvider,
                  offerProvider, offerPopup, offerPurchase)
};

}  // namespace boot
