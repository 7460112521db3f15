/*
 * Registers the bonus settings assets and the scene component that hands them out.
 */
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"

#include "Engine/Assets/Register.h"

namespace bonuses {

ENGINE_REGISTER(BonusChanceConfig)
ENGINE_REGISTER(PushBonusDropConfig)
ENGINE_REGISTER(BonusesSettingsConfig)
ENGINE_REGISTER(BonusesSettingsConfigProvider)

}  // namespace bonuses
