/*
 * Restores a share of a unit's maximum health at intervals while it is wounded. Changes of health
 * start the routine, and its handle makes sure that a new one replaces the old.
 */
#include "Game/Battlefield/GameUnits/Components/HealthRegenerationComponent.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace battlefield {

ENGINE_REGISTER(HealthRegenerationComponent)

void HealthRegenerationComponent::WhenEnabled() {
    health->HealthChangedAction.SubscribeWhileEnabled(this, &HealthRegenerationComponent::OnHealthChanged);
}

bool HealthRegenerationComponent::IsWounded() const {
    return health->IsAlive() && health->CurrentHealth() < health->MaxHealth();
}

void HealthRegenerationComponent::OnHealthChanged() {
    // This only declines to start: a routine that is already running is not stopped here.
    if (health->HealthLocked() || !IsWounded()) {
        return;
    }
    if (startFromMinHealth) {
        const float fullOverCurrent =
            static_cast<float>(health->MaxHealth()) / static_cast<float>(health->CurrentHealth());
        // At 30 of 120 health the ratio is 4 and the percentage 25, so a threshold of 25 starts
        // the healing and one of 24 does not. A routine that is already running is left alone.
        if (_regeneration.IsRunning() ||
            engine::FloorToInt(100 / fullOverCurrent) > startFromMinHealthPercentage) {
            return;
        }
    }
    _regeneration.Stop();
    _regeneration = Start(Regenerate());
}

engine::Routine HealthRegenerationComponent::Regenerate() {
    while (IsWounded()) {
        // The wait comes first, so the earliest heal is one delay after the start.
        co_await engine::Seconds(delaySeconds);
        // Rounded down: 5 percent of 250 is 12.5, which heals 12.
        health->AddHealth(engine::FloorToInt(common::MathHelpers::CalculatePercentsValue(
            static_cast<float>(health->MaxHealth()), static_cast<float>(regenerationPercentage))));
    }
}

}  // namespace battlefield
