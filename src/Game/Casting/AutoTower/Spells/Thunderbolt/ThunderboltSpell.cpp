/*
 * Strikes the point where the target stood when the cast began. `Cast` takes a view, starts its
 * animation, waits for `KillDelay`, deals the damage through `MakeDamage` and keeps the view for
 * `Duration` before returning it. The strength of each strike is drawn at random from the range in
 * the spell's parameters.
 */
#include "Game/Casting/AutoTower/Spells/Thunderbolt/ThunderboltSpell.h"

#include "Engine/Core/Random.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Casting/AutoTower/Spells/Thunderbolt/ThunderboltView.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

ThunderboltSpell::ThunderboltSpell(engine::Ref<TowerView> towerView,
                                   engine::Ref<SpellViewProvider> spellViewProvider,
                                   engine::Ref<SpellConfig> spellConfig,
                                   engine::Ref<battlefield::DistanceDamageConfig> damageConfig,
                                   ThunderboltParams spellParams)
    : TargetSpell(spellConfig),
      _spellViewProvider(spellViewProvider),
      _damageProvider(CreateDamageProvider(*towerView, damageConfig)),
      _spellParams(spellParams) {}

engine::Routine ThunderboltSpell::Cast(engine::Ref<ITarget> toTarget) {
    // Copied before the waits: the target is not consulted again, so it may move or die and the
    // strike still lands here.
    const engine::Vec3 position = toTarget->GetPosition();
    const engine::Ref<SpellView> taken =
        _spellViewProvider->CreateOrGet(boot::SpellId::Thunderbolt, position, SpellVariant());
    // With no view there is neither sound nor damage.
    if (!taken) {
        co_return;
    }
    const engine::Ref<ThunderboltView> view = taken.Cast<ThunderboltView>();
    view->GetTransform().SetPosition(position);
    view->GetTransform().SetRotation({});
    view->StartSpellAnimation(position, _spellParams.damageRadius);
    view->SizeController().SetSizePercents(ViewSizePercents());
    PlaySound(boot::SpellAudioEvent::Cast);

    co_await engine::Seconds(view->KillDelay());
    // The radius and damage are read from `_spellParams` only now, so a bonus applied during the
    // delay counts for the damage, though the visuals were sized with the earlier radius.
    MakeDamage(view->GetTransform());
    co_await engine::Seconds(view->Duration());
    view->ReturnToPool();
}

void ThunderboltSpell::MakeDamage(engine::Transform& castTransform) {
    constexpr auto Type = battlefield::DamageType::Lightning;
    const engine::Vec2 factors = _spellParams.randomDamageModificatorFromTo;
    // Drawn once for each strike, so all the enemies it hits share the factor.
    const float factor = engine::GameRandom().Range(factors.x, factors.y);
    // A factor of 0 counts as 1, so a range of {0, 0} means plain damage. A factor of 1.5 on a
    // damage of 30 gives 45.
    const int damage = engine::RoundToInt((factor == 0 ? 1 : factor) * _spellParams.damage);
    EnemyList enemies = battlefield::EnemiesHelper::DamageEnemies(*_damageProvider, castTransform.Position(),
                                                                  _spellParams.damageRadius, damage, Type);
    // Heard even when nobody was in range, whereas the hit event below needs at least one enemy.
    PlaySound(boot::SpellAudioEvent::Hit);
    if (!enemies.empty()) {
        // Reports the rounded damage that was handed to `DamageEnemies`.
        FireHit({std::move(enemies), castTransform, static_cast<float>(damage), Type});
    }
}

}  // namespace casting
