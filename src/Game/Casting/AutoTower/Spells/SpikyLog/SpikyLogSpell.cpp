/*
 * Runs a cast of the log as one routine: draw a spot, take a view from the provider, wait out the
 * fall, wait out the roll, then clean up and return the view. The view signals the end of each
 * phase through `IsFalling` and `IsMoving`, which the routine polls. The damage provider is
 * created once and shared by all casts.
 */
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogSpell.h"

#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogSpellView.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

// `_spawnPosition` is drawn from `_random` and the two end points, so it must stay declared after
// them: members are initialised in the order of declaration.
SpikyLogSpell::SpikyLogSpell(engine::Ref<TowerView> towerView,
                             engine::Ref<SpellViewProvider> spellViewProvider,
                             engine::Ref<SpellConfig> spellConfig,
                             engine::Ref<battlefield::DistanceDamageConfig> damageConfig,
                             SpikyLogParams spellParams, engine::Vec3 leftPosition,
                             engine::Vec3 rightPosition)
    : DirectionSpell(spellConfig),
      _spellViewProvider(spellViewProvider),
      _spellParams(spellParams),
      _damageProvider(CreateDamageProvider(*towerView, damageConfig)),
      _leftPosition(leftPosition),
      _rightPosition(rightPosition),
      _spawnPosition(DrawSpawnPosition()) {}

engine::Routine SpikyLogSpell::Cast(engine::Vec3 /*direction*/) {
    // Every cast draws a new spot, so the one from the constructor only serves `GetStartPosition`
    // before the first cast.
    _spawnPosition = DrawSpawnPosition();
    const auto view = _spellViewProvider->CreateOrGet(boot::SpellId::SpikyLog, _spawnPosition, SpellVariant())
                          .Cast<SpikyLogSpellView>();
    // With no view the cast ends here, before any sound or damage.
    if (!view) {
        co_return;
    }
    Attach(*view);
    view->Setup(_spellParams.damage, _spellParams.damageCooldown, _spellParams.fallDamage, _spellParams.speed,
                _spawnPosition, _damageProvider, Config()->excludeEnemies);

    view->StartFallAnimation();
    PlaySound(boot::SpellAudioEvent::Charging);
    // Ends when the fall event clears the flag, or when a failure stops the view.
    co_await engine::While([&] { return view->IsFalling(); });

    view->StartRoll();
    PlaySound(boot::SpellAudioEvent::Cast, /*loop=*/true);
    co_await engine::While([&] { return view->IsMoving(); });

    StopSound(boot::SpellAudioEvent::Cast, view->FadeOutAudioSeconds());
    // Ends the effects and subscriptions of this cast before the view can be taken for another.
    view->Stop();
    Detach(*view);
    view->ReturnToPool();
}

engine::Vec3 SpikyLogSpell::DrawSpawnPosition() {
    // Only x is random; the height is 0 and z is that of the left end. Ends at (-3, 0, 2) and (3,
    // 0, 2) give an x between -3 and 3 at z 2.
    return {_random.Range(_leftPosition.x, _rightPosition.x), 0, _leftPosition.z};
}

}  // namespace casting
