#pragma once

#include <memory>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Casting/AutoTower/CardParams/SpellParam.h"

namespace casting {

/// The balance of one spell at one card level. Each spell's own row is in "SpellProgressions.h".
class SpellProgression : public engine::Asset {
public:
    /// The value as a card shows it; null for a parameter that this spell does not have.
    std::shared_ptr<SpellParam> GetSpellParamValue(SpellParamId paramId, boot::SpellId spellId) const;

    /// The damage that a spell of this row deals in a match, with the player's attack bonuses and the tower's
    /// upgrades.
    int CalculateDamage(boot::SpellId spellId, float targetDamage, float damageMultiplier) const;
    /// The seconds between casts in a match, with the tower's upgrades.
    float CalculateCooldown() const;

    int level = 0;
    float cooldownTime = 0;  // seconds between casts
    int manaCost = 0;
    int goldCost = 0;  // these two are the price of leaving this level
    int shardsRequired = 0;
    float range = 0;
    float maxTargetDetectionRange = 40;  // searched when `range` holds too few targets
    float damage = 0;                    // of the player-cast spells only
    float baseDamage = 0;
    float baseDamageMultiplier = 0;  // the level's damage is baseDamage x (1 + this)

protected:
    virtual std::shared_ptr<SpellParam> GetSpellParamValueInternal(SpellParamId paramId,
                                                                   boot::SpellId spellId) const = 0;

    int MainDamage(boot::SpellId spellId) const {
        return CalculateDamage(spellId, baseDamage, baseDamageMultiplier);
    }

    ENGINE_FIELDS(SpellProgression, level, cooldownTime, manaCost, goldCost, shardsRequired, range,
                  maxTargetDetectionRange, damage, baseDamage, baseDamageMultiplier)
};

/// One balance of a spell, a row for each level.
class SpellProgressionVariantConfig final : public engine::Asset {
public:
    void Editor_Setup(int versionId, std::vector<engine::Ref<SpellProgression>> spellProgressions);

    int version = 0;  // the number by which the remote settings choose it
    std::vector<engine::Ref<SpellProgression>> progressions;

    ENGINE_FIELDS(SpellProgressionVariantConfig, version, progressions)
};

/// All the balances of a spell.
class SpellProgressionCollectionConfig final : public engine::Asset {
public:
    void Setup(std::vector<engine::Ref<SpellProgressionVariantConfig>> variants);

    std::vector<engine::Ref<SpellProgressionVariantConfig>> progressionVariants;

    ENGINE_FIELDS(SpellProgressionCollectionConfig, progressionVariants)
};

}  // namespace casting
