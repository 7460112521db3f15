/*
 * Plays one ice block from fall to melting and keeps the cold on the units in its zone.
 * CreateViewInstance has to succeed before Cast, which uses the view unchecked. Cast listens to
 * the zone, waits for the fall, deals the impact damage and waits out the block's life; meanwhile
 * the zone's events add and remove entries in a map from unit to effects. A unit that is cleared
 * loses its entry just as one that leaves does.
 */
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockInstance.h"

#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"
#include "Game/Casting/AutoTower/Spells/IceBlock/IceBlockView.h"
#include "Game/Casting/AutoTower/Spells/SpellParams.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"

namespace casting {

IceBlockInstance::IceBlockInstance(engine::Ref<SpellViewProvider> spellViewProvider,
                                   engine::Ref<battlefield::EffectProvider> effectProvider,
                                   std::shared_ptr<const IceBlockParams> spellParams,
                                   engine::Ref<SpellConfig> spellConfig,
                                   std::shared_ptr<battlefield::IDamageProvider> damageProvider)
    : _spellViewProvider(spellViewProvider),
      _effectProvider(effectProvider),
      _spellParams(std::move(spellParams)),
      _spellConfig(spellConfig),
      _damageProvider(std::move(damageProvider)) {}

void IceBlockInstance::CreateViewInstance(engine::Vec3 position, SpellVariant variant) {
    _view = _spellViewProvider->CreateOrGet(_spellConfig->id, position, variant).Cast<IceBlockView>();
    if (!_view) {
        throw engine::ArgumentNullError("view");
    }
}

engine::Routine IceBlockInstance::Cast(engine::Vec3 position, int fallDamage, float effectDamage) {
    // Set before the zone is listened to, since each new entry takes its damage from here.
    _effectDamage = effectDamage;
    _view->GetTransform().SetRotation({});
    const engine::Ref<EffectsContainerDetectCollider> zone = _view->effectsContainerDetectCollider();
    zone->componentEntered.Subscribe(this, &IceBlockInstance::OnEffectsContainerEnter);
    zone->componentExited.Subscribe(this, &IceBlockInstance::OnEffectsContainerExited);
    _view->StartSpellAnimation(position, _spellParams->damageRadius);
    co_await engine::Seconds(_view->StoneFallDuration());

    Crush(fallDamage);
    // Counted from the impact: with a fall of 1 second and a lifeDuration of 5, the zone acts for
    // 6 seconds.
    co_await engine::Seconds(_spellParams->lifeDuration);

    // Listening ends before the effects are cleared, so the zone cannot add a new entry
    // afterwards.
    zone->componentEntered.Unsubscribe(this);
    zone->componentExited.Unsubscribe(this);
    _view->Hide();
    ClearEffects();
}

void IceBlockInstance::ClearEffects() {
    for (const Container& container : _effects.Keys()) {
        ClearEffect(container);
    }
}

void IceBlockInstance::Crush(int fallDamage) {
    constexpr auto Type = battlefield::DamageType::Ice;
    engine::Transform& block = _view->GetTransform();
    EnemyList enemies = battlefield::EnemiesHelper::DamageEnemies(
        *_damageProvider, block.Position(), _spellParams->damageRadius, fallDamage, Type);
    // An impact that strikes nobody is not reported as a hit.
    if (!enemies.empty()) {
        _view->FireHit({std::move(enemies), block, static_cast<float>(fallDamage), Type});
    }
}

void IceBlockInstance::OnEffectsContainerEnter(Container container) {
    // A unit already listed keeps its entry and its one subscription; only effects that have ended
    // start again.
    if (!_effects.Contains(container)) {
        _effects.Add(container, std::make_shared<IceBlockEffects>(_effectProvider, _effectDamage));
        container->cleared.Subscribe(this, &IceBlockInstance::OnCleared);
    }
    // Held here, since a first hit that kills removes the entry.
    const std::shared_ptr<IceBlockEffects> effects = _effects.At(container);
    effects->RecreateAndApplyAllIfNeed(*_spellParams, *container);
}

void IceBlockInstance::ClearEffect(Container container) {
    // An unknown unit yields null, so a second removal, such as leaving after being cleared, does
    // nothing.
    if (const std::shared_ptr<IceBlockEffects> effects = _effects.ValueOr(container)) {
        effects->Clear();
        if (container) {
            container->cleared.Unsubscribe(this);
        }
        _effects.Remove(container);
    }
}

}  // namespace casting
