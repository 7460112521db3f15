#pragma once

#include <optional>

#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace hero {

/// What the gem slots of the gear manager ask of it.
class IGemManager {
public:
    virtual ~IGemManager() = default;

    /// Puts the selected gem into that slot, if it may go there.
    virtual void TryInsert(int slotIndex) = 0;
    virtual void Select(Gem gem) = 0;
    virtual std::optional<Gem> TryGetSelectedGem() const = 0;
    virtual boot::GearType GetCurrentGear() const = 0;
    virtual void Remove(Gem gem, int slotIndex) = 0;
};

}  // namespace hero
