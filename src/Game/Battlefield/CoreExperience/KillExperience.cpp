/*
 * Listens from creation to the enemy holder's death event and passes the dead enemy's own
 * experience to the controller as a Kill, the reason on which ExperienceProgressBar restarts its
 * smoothing.
 */
#include "Game/Battlefield/CoreExperience/KillExperience.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"

namespace battlefield {

ENGINE_REGISTER(KillExperience)

void KillExperience::WhenCreated() {
    enemyHolder->EnemyDeadAction.Subscribe(this, [this](engine::Ref<Enemy> enemy) {
        experienceController->CalculateExperience(enemy->Experience(), ExperienceChangeReason::Kill);
    });
}

}  // namespace battlefield
