/*
 * Casts a beam from one of two spawn points and sees it through its whole life. Cast takes a
 * pooled view, turns and sets it up, and waits through the two warm-up stages. Fire then keeps the
 * beam burning with its looped sound, and after the hiding animation the view returns to its pool.
 */
#include "Game/Casting/AutoTower/Spells/Beam/BeamSpell.h"

#include "Game/Casting/AutoTower/Spells/Beam/BeamSpellView.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/Casting/Tower/TowerView.h"

namespace casting {

// Range gives 0 or 1 here, so either side may be the first value of `_leastPosition`.
BeamSpell::BeamSpell(engine::Ref<TowerView> towerView, engine::Ref<SpellViewProvider> spellViewProvider,
                     engine::Ref<SpellConfig> spellConfig,
                     engine::Ref<battlefield::DistanceDamageConfig> damageConfig, BeamParams spellParams,
                     engine::Vec3 leftSpawn, engine::Vec3 rightSpawn)
    : DirectionSpell(spellConfig),
      _spellViewProvider(spellViewProvider),
      _damageProvider(CreateDamageProvider(*towerView, damageConfig)),
      _spellParams(spellParams),
      _leftSpawn(leftSpawn),
      _rightSpawn(rightSpawn),
      _leastPosition(_random.Range(0, 2) == 1 ? rightSpawn : leftSpawn) {}

engine::Routine BeamSpell::Cast(engine::Vec3 direction) {
    const engine::Vec3 origin = GetStartPosition();
    // Set before the view is asked for, so a cast that gets none still changes the side. The exact
    // comparison relies on the origin being a plain copy of one of the two points.
    _leastPosition = origin == _leftSpawn ? _rightSpawn : _leftSpawn;
    const auto view =
        _spellViewProvider->CreateOrGet(boot::SpellId::Beam, origin, SpellVariant()).Cast<BeamSpellView>();
    if (!view) {
        co_return;
    }
    Attach(*view);
    view->GetTransform().LookAlong(direction);
    view->Setup(_spellParams.damage, _spellParams.damageCooldown, _spellParams.lifeDuration, _damageProvider);

    PlaySound(boot::SpellAudioEvent::Charging);
    co_await engine::Seconds(view->PreWarmUpAnimationSeconds());
    view->LaunchWarmUpAnimation();
    co_await engine::Seconds(view->WarmUpAnimationSeconds());
    co_await Fire(view);

    // The view stays attached until the beam has stopped, so hits during the burn still reach the
    // spell.
    Detach(*view);
    co_await engine::Seconds(view->HideAnimationSeconds());
    view->ReturnToPool();
}

engine::Routine BeamSpell::Fire(engine::Ref<BeamSpellView> view) {
    view->Launch();
    PlaySound(boot::SpellAudioEvent::Cast, /*loop=*/true);
    const float duration = _spellParams.lifeDuration;
    // The fade falls within the beam's life: with a duration of 4 seconds and 25 percent, the
    // sound plays for 3 seconds and fades for 1, and the beam stops at 4.
    const float fadeOut = duration / 100 * static_cast<float>(view->FadeOutAudioPercents());
    co_await engine::Seconds(duration > fadeOut ? duration - fadeOut : duration);
    // The sound is looped and would go on without this call.
    StopSound(boot::SpellAudioEvent::Cast, fadeOut);
    co_await engine::Seconds(fadeOut);
    view->Stop();
}

}  // namespace casting
