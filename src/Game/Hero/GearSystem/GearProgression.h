#pragma once

#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"

namespace hero {

/// One part of the price of a gear level.
struct GearRequiredResource {
    boot::GearResourceType resourceType{};
    int count = 0;

    ENGINE_FIELDS(GearRequiredResource, resourceType, count)
};

/// A row of "gear_progressions": one level of one gear piece.
struct GearProgression {
    boot::GearType type{};
    boot::GearKitType kitType{};
    int level = 0;
    float attack = 0;                                     // percent
    std::vector<GearRequiredResource> requiredResources;  // to get here from the level below
    std::vector<int> unlockSlotIndexes;  // the gem slots that this level opens, counted from 1

    ENGINE_FIELDS(GearProgression, type, kitType, level, attack, requiredResources, unlockSlotIndexes)
};

}  // namespace hero
