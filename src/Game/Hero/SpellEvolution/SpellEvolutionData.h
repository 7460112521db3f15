#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace hero {

/// A row of "spell_evolutions": what a spell gains when its card reaches a level.
struct SpellEvolutionData {
    boot::SpellId spellId{};
    int unlockLevel = 0;
    boot::EvolutionType evolutionType{};  // only picks the icon; the effect comes from `bonusIds`
    std::string typeText;
    std::string title;
    std::string description;
    std::vector<std::string> bonusIds;  // granted when a match starts

    ENGINE_FIELDS(SpellEvolutionData, spellId, unlockLevel, evolutionType, typeText, title, description,
                  bonusIds)
};

}  // namespace hero
