/*
 * Casts a spell by sending one pooled projectile after a target. Each cast takes a view, listens
 * to its hits, hands it the current parameters and the shared damage provider, and waits until its
 * flight is over. Hits come back through OnProjectileHit during that wait and are passed on as
 * hits of the spell.
 */
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileShooter.h"

#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Projectiles/FlightHeight.h"
#include "Game/Casting/AutoTower/Projectiles/SpellProjectileView.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

namespace {

constexpr int MaxDetectedTargets = 30;

}  // namespace

// `_castFrom` is declared before `_damageProvider` and so is ready when the provider is built from
// it; keep that order in the class. It is taken once, so a tower moved later would still cast and
// measure from its old place.
SpellProjectileShooter::SpellProjectileShooter(engine::Ref<TowerView> towerView,
                                               engine::Ref<SpellViewProvider> spellViewProvider,
                                               engine::Ref<SpellConfig> spellConfig,
                                               engine::Ref<battlefield::DistanceDamageConfig> damageConfig,
                                               SpellProjectileParams spellParams)
    : TargetSpell(spellConfig),
      _towerView(towerView),
      _spellViewProvider(spellViewProvider),
      _spellParams(spellParams),
      _castFrom(AtFlightHeight(towerView->GetTransform().Position())),
      _damageProvider(std::make_shared<battlefield::DistanceDamageProvider>(MaxDetectedTargets, _castFrom,
                                                                            damageConfig)) {}

engine::Routine SpellProjectileShooter::Cast(engine::Ref<ITarget> toTarget) {
    const engine::Ref<engine::Transform> spawnPoint = _towerView->GetProjectileSpawnPoint();
    const engine::Ref<SpellView> taken =
        _spellViewProvider->CreateOrGet(Config()->ID(), spawnPoint->Position(), SpellVariant());
    // Without a view the cast ends at once, with no hit reported.
    if (!taken) {
        co_return;
    }
    const engine::Ref<SpellProjectileView> view = taken.Cast<SpellProjectileView>();
    view->hitEvent.Subscribe(this, &SpellProjectileShooter::OnProjectileHit);
    view->GetTransform().SetPosition(spawnPoint->Position());
    view->GetTransform().SetRotation(spawnPoint->Rotation());
    // The parameters are read at each cast, so changes made through GetParams count from the next
    // projectile on.
    view->Setup(_damageProvider, _spellParams.damage, _spellParams.damageRadius, _spellParams.flySpeed,
                _spellParams.penetrations);
    view->SizeController().SetSizePercents(ViewSizePercents());
    // The projectile starts at the spawn point, but a flight that goes on heads away from
    // `_castFrom`, which lies at flight height.
    co_await view->FlyToTarget(toTarget, _castFrom);
    // The view goes back to a pool and may serve another cast; a subscription left on it would
    // report that cast's hits here too.
    view->hitEvent.Unsubscribe(this);
}

// Runs once for each damaging contact, so a penetrating projectile can sound and report several
// hits in one cast.
void SpellProjectileShooter::OnProjectileHit(SpellView& /*view*/, const HitInfo& hit) {
    PlaySound(boot::SpellAudioEvent::Hit);
    FireHit(hit);
}

}  // namespace casting
