#pragma once

#include <memory>
#include <vector>

#include "Game/Hero/GemsSystem/GemRow.h"

namespace bonuses {
class BonusData;
}

namespace hero {

using GemBonuses = std::vector<std::shared_ptr<bonuses::BonusData>>;

/// Turns a gem into the bonuses that stand for it at the start of a match.
class GemBonusFactory {
public:
    /// Throws for the kinds that have no bonus, `TowerHealth` and `BaseDamage`; `Undefined` gives none.
    static GemBonuses CreateGemBonuses(const GemRow& gemRow);
};

}  // namespace hero
