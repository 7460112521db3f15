/*
 * Turns hits and heals into a new health value and passes it through `SetHealth`, which updates
 * the view and then raises the event. `ApplyDamage` works out the size of a hit, and
 * `ApplyCumulativeDamage` takes it off. Hits count only once the health is filled and the lock is
 * open.
 */
#include "Game/Battlefield/GameUnits/Health.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/Damage/DamageHolder.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthView.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(Health)
ENGINE_REGISTER(HealthPart)

void Health::Initialize(int maxHealth) {
    _maxHealth = maxHealth;
    // The view needs its `Setup` before the `Refresh` that `SetHealth` sends: `AnimatedHealthView`
    // has no animation until then.
    if (healthView) {
        healthView->Setup(maxHealth);
    }
    SetHealth(maxHealth);
}

void Health::SetHealth(int health) {
    if (health < 0) {
        throw engine::ArgumentOutOfRangeError("health", fmt::format("Invalid health value: {0}", health));
    }
    if (health < _maxHealth) {
        Show();
    }
    // The view is refreshed before the field changes, so code that it calls still reads the old
    // health. Listeners of the event read the new one.
    const int previous = _currentHealth;
    if (healthView) {
        healthView->Refresh(health, previous);
    }
    _currentHealth = health;
    HealthChangedAction.Raise(health, previous);
}

void Health::ApplyDamage(int damage, DamageType damageType) {
    if (!CanBeHit()) {
        return;
    }
    if (ignoresDamageBonuses) {
        const int weakness = DamageHolder::CalculateWeaknessDamage(_weaknesses, damageType, damage);
        // The clamp keeps a negative sum from turning the hit into a heal.
        ApplyCumulativeDamage(std::max(engine::SaturatingAdd(damage, weakness), 0));
        return;
    }
    const float healthPercents = static_cast<float>(_currentHealth) / static_cast<float>(_maxHealth) * 100;
    ApplyCumulativeDamage(boot::CoreGameContext::Instance()->DamageHolder()->CalculateDamage(
        _weaknesses, damageType, damage, healthPercents, _additionalDamagePercents));
}

void Health::ApplyCumulativeDamage(int damage) {
    // Checked again because callers may come here without `ApplyDamage`.
    if (!CanBeHit()) {
        return;
    }
    // With 10 points left, a hit of 10 or more takes nothing, rather than stopping at 1.
    if (isUnkillable && damage >= _currentHealth) {
        common::Logger::LogWarning(this, "Unkillable protection");
        return;
    }
    // A hit of 50 on 30 points gives 0, so `SetHealth` does not throw for overkill.
    SetHealth(std::max(_currentHealth - damage, 0));
}

void Health::AddHealth(int restoreHealthPoints) {
    if (IsAlive()) {
        common::Logger::LogDebug(this, fmt::format("AddHealth: {0}", restoreHealthPoints));
        // 90 of 100 healed by 25 stops at 100.
        SetHealth(std::min(_maxHealth, engine::SaturatingAdd(_currentHealth, restoreHealthPoints)));
    }
}

void Health::AddMaxHealth(int addHealthPoints) {
    if (!IsAlive()) {
        return;
    }
    _maxHealth = engine::SaturatingAdd(_maxHealth, addHealthPoints);
    if (healthView) {
        healthView->Setup(_maxHealth);
    }
}

void Health::Show() {
    if (healthView) {
        healthView->Show();
    }
}

void Health::Hide() {
    if (healthView) {
        healthView->Hide();
    }
}

}  // namespace battlefield
