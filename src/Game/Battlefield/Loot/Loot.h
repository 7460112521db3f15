#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace battlefield {

/// One drop of gold or gems.
struct Loot {
    boot::CurrencyType CurrencyType{};
    int Count = 0;

    bool operator==(const Loot&) const = default;
};

/// An amount of each currency.
using LootTotals = engine::OrderedMap<boot::CurrencyType, int>;

}  // namespace battlefield
