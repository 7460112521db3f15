#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Effects/DamageEffect.h"

namespace battlefield {

/// Damage by the second, dealt in whole points as it builds up. It runs on `host`.
class ContinuesDamageEffect final : public DamageEffect {
public:
    static constexpr int MinDamageToApply = 1;

    ContinuesDamageEffect(engine::Ref<engine::Component> host, float duration, float damagePerSecond,
                          DamageType damageType, DeniedModules launchDeniedModules = {});

    /// A pause also holds the duration.
    void PauseDamage() { _isPaused = true; }
    void ResumeDamage() { _isPaused = false; }

    void ForceEnd() override;

private:
    void ActionBegin() override;
    engine::Routine Drain();

    engine::Ref<engine::Component> _host;
    float _duration;
    engine::RoutineHandle _damageRoutine;
    bool _isPaused = false;
};

}  // namespace battlefield
