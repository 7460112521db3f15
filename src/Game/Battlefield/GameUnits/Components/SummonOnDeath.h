/*
 * Holds the switch and the child experience for a splitting enemy; the switch is read at the
 * moment of death, so changing it needs no new subscription.
 */
#pragma once

#include <vector>

#include "Game/Battlefield/GameUnits/Components/SwitchableComponent.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"

namespace battlefield {

class Enemy;
class SpawnPont;

/// Splits a dying enemy into others of its wave, one at each spawn point.
class SummonOnDeath final : public SwitchableComponent {
public:
    bool IsEnabled() const override { return _isEnabled; }
    void SetEnabled(bool isEnabled) override { _isEnabled = isEnabled; }

    float ChildExperience() const { return _childExperience; }
    void SetChildExperience(float experience) { _childExperience = experience; }

    void StartSummon();

private:
    void WhenEnabled() override;
    void WhenDisabled() override { _isEnabled = false; }

    engine::Ref<Enemy> enemy;
    EnemyVariant targetSummon = EnemyVariant::Undefined;
    std::vector<engine::Ref<SpawnPont>> spawnPoints;
    // Each enabling turns this on again, so a switch-off does not outlast the current enabled
    // period.
    bool _isEnabled = false;
    // Stays 0 until Enemy::SetExperience passes its own value on.
    float _childExperience = 0;

    ENGINE_FIELDS(SummonOnDeath, enemy, targetSummon, spawnPoints)
};

}  // namespace battlefield
