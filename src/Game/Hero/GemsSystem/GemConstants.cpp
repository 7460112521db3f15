/*
 * Maps a group number to a kind of gem by searching a table that pairs each group with its kind.
 */
#include "Game/Hero/GemsSystem/GemConstants.h"

#include <span>

#include "Engine/Core/Checked.h"

namespace hero {

boot::GemType GemConstants::GetGemType(int groupId) {
    using enum boot::GemType;
    // Spans let arrays of different lengths share one table. The first match wins, so a number
    // should stand in one group only: 22 gives `ElementDamage`, 37 gives
    // `HealthDependentDamageMore`.
    const std::pair<std::span<const int>, boot::GemType> groups[] = {
        {CooldownGroup, CoolDown},
        {ElementDamageGroup, ElementDamage},
        {SpellDamageGroup, SpellDamage},
        {HealthDependentDamageLessGroup, HealthDependentDamageLess},
        {HealthDependentDamageMoreGroup, HealthDependentDamageMore},
        {TowerVampireGroup, TowerVampire},
        {BaseDamageGroup, BaseDamage},
        {TowerHealthResistanceGroup, TowerHealthResistance},
        {BossDamageGroup, AdditionalDamageToBoss},
    };
    const auto* found =
        engine::FindIf(groups, [&](const auto& group) { return engine::Contains(group.first, groupId); });
    return found ? found->second : Undefined;
}

}  // namespace hero
