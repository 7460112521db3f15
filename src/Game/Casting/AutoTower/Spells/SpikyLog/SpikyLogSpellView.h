#pragma once

#include <memory>
#include <span>

#include "Game/Battlefield/Effects/VfxEffectVariant.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace battlefield {
class IDamageProvider;
}

namespace casting {

class SpikyLogAnimator;
class SpikyLogDamageMaker;
class SpikyLogMovable;

/// A log that falls and then rolls along +z. A failure in either is logged, and stops it.
class SpikyLogSpellView final : public SpellView {
public:
    void Setup(float dotDamage, float damageDelay, float fallDamage, float speed, engine::Vec3 spawnPosition,
               std::shared_ptr<battlefield::IDamageProvider> damageProvider,
               std::span<const battlefield::EnemyVariant> excludeEnemies);

    /// The log falls until its animation calls `OnFall`.
    void StartFallAnimation();
    void StartRoll();
    void Stop();

    bool IsFalling() const { return _isFalling; }
    bool IsMoving() const;
    float FadeOutAudioSeconds() const { return fadeOutAudioSeconds; }

    void OnSpawn();
    void OnFall();

private:
    void Update() override;
    void OnSpellHit(SpellView& view, const HitInfo& hitInfo);
    void OnSpellMiss(SpellView& view, engine::Vec3 position);
    void ShowBurst(battlefield::VfxEffectVariant variant, engine::Vec3 position);
    void StopOnFailure(const std::function<void()>& step);

    engine::Ref<SpikyLogAnimator> animator;
    engine::Ref<SpikyLogDamageMaker> damageMaker;
    engine::Ref<SpikyLogMovable> movable;
    engine::Ref<engine::Transform> spawnPoint;
    battlefield::VfxEffectVariant hitVfxVariant{};
    battlefield::VfxEffectVariant missVfxVariant = battlefield::VfxEffectVariant::Miss;
    float moveDistance = 50;
    float maxDamageRange = 35;  // from the spawn point; it takes on nobody new beyond
    float fadeOutAudioSeconds = 1;
    float missDelaySeconds = 2;  // of rolling, before misses show
    bool _isFalling = false;
    float _speed = 0;
    float _elapsedTime = 0;

    ENGINE_FIELDS(SpikyLogSpellView, animator, damageMaker, movable, spawnPoint, hitVfxVariant,
                  missVfxVariant, moveDistance, maxDamageRange, fadeOutAudioSeconds, missDelaySeconds)
};

/// Passes the events of the log's animation on to its view.
class SpikyLogAnimationEvents final : public engine::Component {
public:
    void SpawnEvent() { spellView->OnSpawn(); }
    void FallEvent() { spellView->OnFall(); }

private:
    engine::Ref<SpikyLogSpellView> spellView;

    ENGINE_FIELDS(SpikyLogAnimationEvents, spellView)
};

}  // namespace casting
