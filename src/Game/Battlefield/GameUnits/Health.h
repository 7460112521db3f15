#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Battlefield/Damage/IHealthComponent.h"
#include "Game/Battlefield/Damage/WeaknessData.h"

namespace battlefield {

class HealthView;

/// The hit points of the castle or of an enemy. It starts empty and locked; at 0 it ignores hits and heals
/// until `Initialize` refills it.
class Health final : public engine::Component, public IHealthComponent {
public:
    bool IsAlive() const override { return _currentHealth > 0; }
    int CurrentHealth() const { return _currentHealth; }
    int MaxHealth() const { return _maxHealth; }

    /// A locked health ignores every hit.
    bool HealthLocked() const { return _healthLocked; }
    void SetHealthLocked(bool isLocked) { _healthLocked = isLocked; }

    /// Sets the maximum and fills up to it. The lock and the weaknesses stay.
    void Initialize(int maxHealth);
    /// Throws for a negative value.
    void SetHealth(int health);

    /// A hit that goes through the match's damage formula.
    void ApplyDamage(int damage, DamageType damageType) override;
    /// A hit of exactly so many points.
    void ApplyCumulativeDamage(int damage);

    void AddHealth(int restoreHealthPoints);
    /// Heals nothing and raises no event.
    void AddMaxHealth(int addHealthPoints);

    /// In percent, on top of what the type has already.
    void AddWeakness(DamageType damageType, int weakness) { _weaknesses[damageType] += weakness; }
    /// Extra damage taken from every type.
    void SetAdditionalDamagePercents(int percents) { _additionalDamagePercents = percents; }

    void Show();
    void Hide();

    /// For editing tools; it has no effect in the game.
    void DebugEditor_SetUnkillable(bool /*newIsUnkillable*/) {}

    /// The new and the previous health. Also raised by a hit that took nothing.
    engine::Event<int, int> HealthChangedAction;

private:
    bool CanBeHit() const { return !_healthLocked && IsAlive(); }

    bool isUnkillable = false;          // a lethal hit is refused whole
    bool ignoresDamageBonuses = false;  // for the castle, which the player's own bonuses must not hurt
    engine::OptionalRef<HealthView> healthView;
    int _currentHealth = 0;
    int _maxHealth = 0;
    bool _healthLocked = true;
    Weaknesses _weaknesses;
    int _additionalDamagePercents = 0;

    ENGINE_FIELDS(Health, isUnkillable, ignoresDamageBonuses, healthView)
};

/// Lets a second collider of a unit take hits for it.
class HealthPart final : public engine::Component, public IHealthComponent {
public:
    bool IsAlive() const override { return healthOwner->IsAlive(); }
    void ApplyDamage(int damage, DamageType damageType) override {
        healthOwner->ApplyDamage(damage, damageType);
    }

private:
    engine::Ref<Health> healthOwner;

    ENGINE_FIELDS(HealthPart, healthOwner)
};

}  // namespace battlefield
