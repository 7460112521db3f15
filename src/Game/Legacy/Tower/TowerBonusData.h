#pragma once

#include <memory>
#include <string>

#include "Game/Legacy/Tower/TowerWeapon.h"

namespace legacy {

class ProjectileEffect;

/// Was to make the effects that bonuses grant; it never got any operations.
class ProjectileEffectFactory {};

/// What the old tower has gained in a match.
class TowerBonusData {
public:
    void IncreaseFactor(PropertyType type, float value) { _towerFactors[type].AddFactor(value); }
    float CalculateValue(PropertyType type, float baseValue) const {
        return _towerFactors.ValueOr(type).Calculate(baseValue);
    }

    engine::OrderedMap<std::string, std::shared_ptr<ProjectileEffect>> ActiveProjectileEffects;
    legacy::TowerWeapon TowerWeapon;

private:
    engine::OrderedMap<PropertyType, PropertyFactor> _towerFactors;
    [[maybe_unused]] ProjectileEffectFactory _effectFactory;
};

}  // namespace legacy
