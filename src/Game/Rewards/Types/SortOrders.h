// The orders of rarities and gear pieces. Sort and compare through these, never by the stored values.
#pragma once

#include <optional>

#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace rewards {

struct RarityExtension {
    static constexpr int CommonRarityOrder = 0;
    static constexpr int MythicRarityOrder = 6;

    /// Common, Uncommon, Rare, Epic, Legendary, Relic, Mythic.
    static int GetSoringOrder(boot::RareType rareType);
    static std::optional<boot::RareType> TryGetRareTypeFromOrder(int order);
    /// How many common gems merge into one of this rarity.
    static int GetGemWeight(boot::RareType rareType);
};

struct GearExtension {
    static constexpr int HatOrder = 0;
    static constexpr int BootsOrder = 5;

    /// Hat, Robe, Ring, Weapon, Pants, Boots; throws for `Undefined`.
    static int GetSoringOrder(boot::GearType gearType);
};

}  // namespace rewards
