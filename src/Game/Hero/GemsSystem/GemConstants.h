#pragma once

#include <array>

#include "Game/Boot/GameData/Enums/GearEnums.h"

namespace hero {

/// The group numbers by which design sheets name the kinds of gem.
struct GemConstants {
    static constexpr std::array CooldownGroup{4};
    static constexpr std::array ElementDamageGroup{21, 22, 25, 26, 27, 32, 23};
    static constexpr std::array SpellDamageGroup{17, 20, 24, 28, 34, 35, 106, 107, 109, 110};
    static constexpr std::array HealthDependentDamageLessGroup{108};
    static constexpr std::array HealthDependentDamageMoreGroup{37};
    static constexpr std::array TowerVampireGroup{47};
    static constexpr std::array BaseDamageGroup{2};
    static constexpr std::array TowerHealthResistanceGroup{48};
    static constexpr std::array BossDamageGroup{45};

    /// `Undefined` for a number in no group.
    static boot::GemType GetGemType(int groupId);
};

}  // namespace hero
