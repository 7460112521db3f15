/*
 * Spawns a child at each spawn point when the owning enemy dies with the switch on, and gives it
 * the experience and wave before sending it to fight.
 */
#include "Game/Battlefield/GameUnits/Components/SummonOnDeath.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Components/SpawnPont.h"
#include "Game/Battlefield/GameUnits/Enemy.h"

namespace battlefield {

ENGINE_REGISTER(SummonOnDeath)

void SummonOnDeath::StartSummon() {
    for (const engine::Ref<SpawnPont>& point : spawnPoints) {
        if (const engine::Ref<Enemy> child = point->Spawn(targetSummon)) {
            child->SetExperience(_childExperience);
            // During DeathAction the parent still has its wave number; Enemy sets it to -1 only
            // afterwards.
            child->SetWaveNum(enemy->WaveNumber());
            child->GoToFight();
        }
    }
}

void SummonOnDeath::WhenEnabled() {
    _isEnabled = true;
    enemy->DeathAction.SubscribeWhileEnabled(this, [this] {
        if (_isEnabled) {
            StartSummon();
        }
    });
}

}  // namespace battlefield
