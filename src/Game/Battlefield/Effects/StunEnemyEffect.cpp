/*
 * Stops an enemy by adding a speed modifier of 0, and removes it after the duration or on a forced
 * end, whichever comes first.
 */
#include "Game/Battlefield/Effects/StunEnemyEffect.h"

#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Modifiers/FloatParameterController.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

void StunEnemyEffect::ForceEnd() {
    if (!GetContainer()) {
        common::Logger::LogDebug(this, "ForceEnd Enemy is null");
    } else if (!IsEnded()) {
        // Without this the routine would wake later and release the same stun twice.
        _stunRoutine.Stop();
        Release();
    }
}

void StunEnemyEffect::ActionBegin() {
    _stunRoutine = GetContainer()->Start(Stun());
}

engine::Routine StunEnemyEffect::Stun() {
    Enemy()->SpeedModifiersController()->AddModificator(0, _modificatorType);
    co_await engine::Seconds(_duration);
    Release();
}

void StunEnemyEffect::Release() {
    MarkEnded();
    // Value and type repeat those added in `Stun`.
    Enemy()->SpeedModifiersController()->RemoveModificator(0, _modificatorType);
}

}  // namespace battlefield
