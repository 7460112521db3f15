#pragma once

#include <string>

#include "Engine/Assets/Fields.h"
#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace hero {

/// A row of "gems": one kind of gem at one rarity.
struct GemRow {
    std::string id;  // what the saves refer to
    std::string name;
    std::string description;  // {0} stands for `value` and {1} for `value2`
    boot::GearType gearType{};
    boot::RareType rarity{};
    boot::GemType gemType{};
    float value = 0;
    float value2 = 0;
    boot::SpellId spellId = boot::SpellId::Undefined;  // `Undefined`: not tied to one spell
    battlefield::DamageType damageType{};
    int minDropLevel = 0;  // the player level from which random rewards may give it

    ENGINE_FIELDS(GemRow, id, name, description, gearType, rarity, gemType, value, value2, spellId,
                  damageType, minDropLevel)
};

}  // namespace hero
