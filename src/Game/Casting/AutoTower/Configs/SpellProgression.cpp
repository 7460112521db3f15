/*
 * Turns a balance row into the numbers that a card shows. Parameters common to all spells are
 * answered here, and the others go to the row class of the spell. Damage and cooldown pass through
 * the hero calculators at each call, so one row can give different numbers as the player's attack
 * bonuses and tower upgrades change.
 */
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"

#include "Engine/Assets/Register.h"
#include "Game/Hero/Attack/AtkCalculator.h"
#include "Game/Hero/MetaTowerProgression/TowerUpgradeCalculator.h"

namespace casting {

ENGINE_REGISTER(SpellProgressionVariantConfig)
ENGINE_REGISTER(SpellProgressionCollectionConfig)

std::shared_ptr<SpellParam> SpellProgression::GetSpellParamValue(SpellParamId paramId,
                                                                 boot::SpellId spellId) const {
    switch (paramId) {
        case SpellParamId::Mana:
            return SpellParam::GetInt(manaCost, paramId);
        case SpellParamId::Cooldown:
            // The upgraded cooldown, not the authored cooldownTime.
            return SpellParam::GetFloatSeconds(CalculateCooldown(), paramId);
        case SpellParamId::GoldCost:
            return SpellParam::GetInt(goldCost, paramId);
        case SpellParamId::ShardsRequired:
            return SpellParam::GetInt(shardsRequired, paramId);
        // A parameter handled above never reaches the row class, so an override cannot change it.
        default:
            return GetSpellParamValueInternal(paramId, spellId);
    }
}

int SpellProgression::CalculateDamage(boot::SpellId spellId, float targetDamage,
                                      float damageMultiplier) const {
    // The attack percents enter the spell's damage first, and the tower's upgrades are then
    // applied to that result.
    const auto total = static_cast<float>(hero::AtkCalculator::CalculateTotalAtkPercents());
    return hero::TowerUpgradeCalculator::Calculate().Damage(
        hero::AtkCalculator::CalculateSpellDamage(spellId, *this, total, targetDamage, damageMultiplier));
}

float SpellProgression::CalculateCooldown() const {
    return hero::TowerUpgradeCalculator::Calculate().Cooldown(cooldownTime);
}

void SpellProgressionVariantConfig::Editor_Setup(
    int versionId, std::vector<engine::Ref<SpellProgression>> spellProgressions) {
    version = versionId;
    progressions = std::move(spellProgressions);
}

void SpellProgressionCollectionConfig::Setup(
    std::vector<engine::Ref<SpellProgressionVariantConfig>> variants) {
    // Replaces the whole list. To add one variant, pass the existing ones along with it, as
    // Editor_UpdateProgressionCollection does.
    progressionVariants = std::move(variants);
}

}  // namespace casting
