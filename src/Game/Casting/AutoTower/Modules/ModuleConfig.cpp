/*
 * Registers the nine concrete module configs as assets and gives the explosion config its own way
 * to copy its record.
 */
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(FireModuleConfig)
ENGINE_REGISTER(StunModuleConfig)
ENGINE_REGISTER(SlownessModuleConfig)
ENGINE_REGISTER(CriticalDamageModuleConfig)
ENGINE_REGISTER(ExplosionModuleConfig)
ENGINE_REGISTER(SubMissileModuleConfig)
ENGINE_REGISTER(DisplacementModuleConfig)
ENGINE_REGISTER(RelativeDamageModuleConfig)
ENGINE_REGISTER(InstantKillModuleConfig)

std::shared_ptr<ModuleData> ExplosionModuleConfig::GetData() const {
    auto record = std::make_shared<ExplosionModuleData>(data);
    // Set on the copy, so the asset's own `data` keeps its value.
    record->damageType = battlefield::DamageType::Explosion;
    return record;
}

}  // namespace casting
