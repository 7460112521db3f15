/*
 * Turns worn gear and socketed gems into an attack percent, and that percent into a spell's
 * damage. The base percent sums the gear, the total runs the gems over it, and the spell damage
 * takes the total as a factor. Each calculation reads the player's data again, so a change of gear
 * or gems shows in the next call. Each also runs in a guard whose first argument is the result on
 * an error.
 */
#include "Game/Hero/Attack/AtkCalculator.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/Damage/DamageTypeConfig.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemsSystem/GemProvider.h"

namespace hero {
namespace {

boot::GearPreset WornGear() {
    const auto& data = boot::GameDataService::Instance();
    return data.IsInitialized() ? data.GearModel().GetCurrentGearPreset() : boot::GearPreset{};
}

std::vector<std::string> SocketedGems() {
    const auto& data = boot::GameDataService::Instance();
    return data.IsInitialized() ? data.GearModel().GetGearGems() : std::vector<std::string>{};
}

}  // namespace

int AtkCalculator::CalculateBaseAtkPercents() {
    return engine::GuardedOr(DefaultAtk, [] {
        int percents = DefaultAtk;
        for (const boot::GearData& gear : WornGear()) {
            const GearProgression* row = PlayerGear::GetGearProgression(gear.GearType, gear.Level);
            // Each piece is rounded before it is added, so two attacks of 2.4 add 4, not 5. A
            // missing row gives up the whole sum for `DefaultAtk`, not just that piece.
            percents += engine::RoundToInt(engine::Require(row, "progression").attack);
        }
        return percents;
    });
}

// Here and below, the order of the single-precision steps decides which way a half rounds.
int AtkCalculator::CalculateTotalAtkPercents(int baseAtkPercents) {
    return engine::GuardedOr(DefaultAtk, [&] {
        auto percents = static_cast<float>(baseAtkPercents);
        for (const std::string& id : SocketedGems()) {
            if (const GemRow* gem = nullptr; GemProvider::IsForBaseAtkCalculation(id, gem)) {
                // The order of the gems matters. From 120, a gem with `value` 5 and `value2` 10
                // gives 137, and one with 0 and 10 then gives 150.7, so 151; the other way round
                // it is 150.2, so 150.
                percents = gem->value + (percents + percents * gem->value2 * OnePercent);
            }
        }
        return engine::RoundToInt(percents);
    });
}

int AtkCalculator::CalculateSpellDamage(boot::SpellId spellId,
                                        const casting::SpellProgression& spellProgression,
                                        float totalAtkPercents, float baseDamage, float levelFactor) {
    return engine::GuardedOr(engine::RoundToInt(spellProgression.baseDamage), [&] {
        float damage = baseDamage * levelFactor + baseDamage;
        const auto spellType = battlefield::DamageTypeConfig::GetDamageTypeForSpellDetails(spellId);
        for (const std::string& id : SocketedGems()) {
            const GemRow* gem = nullptr;
            if (GemProvider::IsForSpellAtkCalculation(id, gem) &&
                (gem->spellId == spellId || gem->damageType == spellType)) {
                // A gem that matches both the spell and its damage type still counts once. With
                // base damage 50, level factor 0.2 and one gem of 10, the sum is 60 + 5 = 65; at
                // 137 percent that is 89.05, so 89.
                damage += gem->value * OnePercent * baseDamage;
            }
        }
        return engine::RoundToInt(totalAtkPercents * OnePercent * damage);
    });
}

}  // namespace hero
