/*
 * Builds a spell's deck entry from its config row, the player's attack percent and the tower's
 * upgrades. The percent is worked out once and passed to both damages, so the main hit and the
 * fall scale by the same total.
 */
#include "Game/Hero/Attack/DeckSpellProvider.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Hero/Attack/AtkCalculator.h"
#include "Game/Hero/MetaTowerProgression/TowerUpgradeCalculator.h"

namespace hero {

ENGINE_REGISTER(DeckSpellProvider)

battlefield::DeckSpell DeckSpellProvider::CreateDeckSpell(boot::SpellId spellId, int level,
                                                          casting::SpellVariant spellVariant) const {
    // Must stay a reference: a copy into `SpellProgression` would lose the row's derived type, the
    // casts in `TryGetSecondDamage` would fail, and the second damage would be 0.
    const casting::SpellProgression& row = *spellCollectionConfig->GetSpell(spellId)->GetProgression(level);
    const auto total = static_cast<float>(AtkCalculator::CalculateTotalAtkPercents());
    return {.Level = level,
            .SpellId = spellId,
            .BaseDamage = AtkCalculator::CalculateSpellDamage(spellId, row, total, row.baseDamage,
                                                              row.baseDamageMultiplier),
            .SecondDamage = TryGetSecondDamage(spellId, &row, total),
            .Variant = spellVariant,
            .Tower = TowerUpgradeCalculator::Calculate()};
}

int DeckSpellProvider::TryGetSecondDamage(boot::SpellId spellId, const casting::SpellProgression* row,
                                          float totalAtkPercents) {
    // Generic, so that both row types can use it. The fall has its own base and level factor but
    // the same percent and gems: a fall of 40 with factor 0.5 at 150 percent, without gems, gives
    // 60 * 1.5 = 90.
    const auto fallDamage = [&](const auto& falling) {
        return AtkCalculator::CalculateSpellDamage(spellId, falling, totalAtkPercents,
                                                   static_cast<float>(falling.fallDamage),
                                                   falling.fallDamageMultiplier);
    };
    // A null row fails both casts and so gives 0.
    if (const auto* iceBlock = dynamic_cast<const casting::IceBlockProgression*>(row)) {
        return fallDamage(*iceBlock);
    }
    if (const auto* spikyLog = dynamic_cast<const casting::SpikyLogProgression*>(row)) {
        return fallDamage(*spikyLog);
    }
    return 0;
}

}  // namespace hero
