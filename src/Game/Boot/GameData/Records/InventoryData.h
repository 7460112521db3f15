#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The saved record of the gems that the player owns, socketed ones included.
struct InventoryData final : SavedRecord<InventoryData> {
    static constexpr const char* Key = "inventory_data";

    std::vector<std::string> Gems;     // one id for each copy
    std::vector<std::string> NewGems;  // each id at most once

    ENGINE_FIELDS(InventoryData, Gems, NewGems)
};

}  // namespace boot
