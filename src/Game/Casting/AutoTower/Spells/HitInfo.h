#pragma once

#include <vector>

#include "Engine/Scene/Transform.h"
#include "Game/Battlefield/Damage/DamageType.h"
#include "Game/Casting/AutoTower/EnemyList.h"

namespace casting {

enum class ModuleType;

/// One hit of a spell, as its tower's modules get to see it.
struct HitInfo {
    EnemyList Enemies;
    engine::Ref<engine::Transform> HitPosition;  // the view's or the target's, so it may move on
    float Damage = 0;
    battlefield::DamageType DamageType{};
    int SpellHitsCount = 1;                       // among the hits of the same view, this one included
    std::vector<ModuleType> LaunchDeniedModules;  // kinds that must not react
};

}  // namespace casting
