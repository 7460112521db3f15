#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace hero {

/// A piece of gear as the mage wears it in the current preset.
struct Gear {
    /// Free and unlocked.
    bool IsEmptySlot(int slotIndex) const {
        return !GemSlots.Contains(slotIndex) && slotIndex < UnlockedGemSlots;
    }
    /// Nothing for a free slot, and for one whose gem the table lacks.
    std::optional<Gem> GemAt(int slotIndex) const { return GemSlots.ValueOr(slotIndex); }
    /// The gems that the table knows, in the order in which they were socketed.
    std::vector<Gem> Gems() const;

    boot::GearType Type{};
    engine::OrderedMap<int, std::optional<Gem>> GemSlots;  // an id that the table lacks takes its slot, empty
    int Level = 0;
    int Attack = 0;  // percent
    int UnlockedGemSlots = 0;
    hero::GearUIInfo GearUIInfo;
};

}  // namespace hero
