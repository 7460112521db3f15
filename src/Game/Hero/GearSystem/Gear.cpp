/*
 * Collects the gems a piece holds, leaving out slots whose entry is empty.
 */
#include "Game/Hero/GearSystem/Gear.h"

namespace hero {

std::vector<Gem> Gear::Gems() const {
    std::vector<Gem> gems;
    for (const auto& [slotIndex, gem] : GemSlots) {
        if (gem) {
            gems.push_back(*gem);
        }
    }
    return gems;
}

}  // namespace hero
