/*
 * Registers with the engine the asset that pairs a team with its spells.
 */
#include "Game/Legacy/Spells/Mana/TeamSpellsConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

namespace legacy {

ENGINE_REGISTER(TeamSpellsConfig)

}  // namespace legacy
