/*
 * Registers the asset type with the engine and includes the configs that its header only
 * forward-declares.
 */
#include "Game/DevelopmentTools/TestComponents/CreativeToolsConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Configs/BonusConfig.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Boot/Levels/StageConfig.h"

namespace devtools {

ENGINE_REGISTER(CreativeToolsConfig)

}  // namespace devtools
