#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Template.h"
#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Casting/AutoTower/Configs/RarityConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/Casting/Spells/SpellVariant.h"

namespace battlefield {
enum class EnemyVariant;
}

namespace store {
class OfferConfig;
}

namespace casting {

class SpellView;

/// The view of one look of a spell.
struct SpellViewVariant {
    SpellVariant variant{};
    engine::Template<SpellView> view;

    ENGINE_FIELDS(SpellViewVariant, variant, view)
};

/// What a design sheet says of one spell.
struct SpellUpdateData {
    boot::SpellId Id{};
    std::string Name;
    std::string ShortDescription;
    std::string Description;
    int OpenOrder = 0;
    engine::Ref<RarityConfig> Rarity;
    engine::Ref<SpellProgressionVariantConfig> ProgressionVariant;
};

/// Everything authored about one spell: its card, its views and its level rows.
class SpellConfig final : public engine::Asset {
public:
    boot::SpellId ID() const { return id; }
    const RarityConfig& Rarity() const { return *rarityConfig; }

    /// The balance variant that the remote settings choose; the first one, logged, when there is no such.
    engine::Ref<SpellProgressionVariantConfig> GetProgressionVariant() const;
    /// The row of that card level; the last one, with a warning, when there is no such.
    engine::Ref<SpellProgression> GetProgression(int level) const;
    const std::vector<engine::Ref<SpellProgression>>& GetProgressions() const;

    /// Throws for the data of another spell.
    void Editor_UpdateData(const SpellUpdateData& updateData);
    /// Puts the variant last, in place of any of the same version.
    void Editor_UpdateProgressionCollection(engine::Ref<SpellProgressionVariantConfig> progressionVariant);

    boot::SpellId id{};
    engine::Ref<SpellProgressionCollectionConfig> progressionCollection;
    std::vector<SpellViewVariant> views;
    bool isSpecialSpell = false;                            // has no card in the spell book
    bool multicastEnabled = false;                          // for the player-cast deck only
    std::vector<battlefield::EnemyVariant> excludeEnemies;  // those a rolling log passes under
    std::string displayName;
    std::string shortDescription;
    std::string description;
    engine::Ref<RarityConfig> rarityConfig;
    bool needShowCardOnLadder = false;
    bool showOfferInSpellBook = false;  // a locked card offers its purchase
    engine::OptionalRef<store::OfferConfig> offerConfig;
    engine::Sprite cardSprite;
    engine::Sprite cardSpriteForSmallShards;
    engine::Sprite gemEffectIconSprite;
    battlefield::DamageType detailedViewDamageType{};
    std::vector<SpellParamId> detailedViewParams;  // what the card's details show, in order

    ENGINE_FIELDS(SpellConfig, id, progressionCollection, views, isSpecialSpell, multicastEnabled,
                  excludeEnemies, displayName, shortDescription, description, rarityConfig,
                  needShowCardOnLadder, showOfferInSpellBook, offerConfig, cardSprite,
                  cardSpriteForSmallShards, gemEffectIconSprite, detailedViewDamageType, detailedViewParams)
};

}  // namespace casting
