#pragma once

#include "Game/Bonuses/Configs/SpellParamsChangeConfig.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/HeaderIndexProvider.h"

namespace devtools {

/// Reads what a bonus line does to the numbers of its spell.
class SpellParamsParser {
public:
    /// A new config of the spell's family; throws for an unknown spell.
    static engine::Ref<bonuses::SpellParamsChangeConfig> Parse(boot::SpellId spellId, const NamedRow& row);
};

}  // namespace devtools
