#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

class Health;

/// Heals a wounded unit in steps until it is full. Each hit restarts the wait, unless the healing is set to
/// begin at a low health: then nothing interrupts it.
class HealthRegenerationComponent final : public engine::Component {
private:
    void WhenEnabled() override;
    void WhenDisabled() override { _regeneration.Stop(); }

    bool IsWounded() const;
    void OnHealthChanged();
    engine::Routine Regenerate();

    engine::Ref<Health> health;
    float delaySeconds = 1;
    int regenerationPercentage = 0;  // of the maximum, each step
    bool startFromMinHealth = false;
    int startFromMinHealthPercentage = 0;
    engine::RoutineHandle _regeneration;

    ENGINE_FIELDS(HealthRegenerationComponent, health, delaySeconds, regenerationPercentage,
                  startFromMinHealth, startFromMinHealthPercentage)
};

}  // namespace battlefield
