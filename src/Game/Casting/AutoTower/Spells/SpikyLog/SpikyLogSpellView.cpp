/*
 * Coordinates the log's animator, damage maker and mover, and shows its visual effects. The fall
 * ends when the animation event reaches `OnFall`, which deals the crushing hit; `StartRoll` then
 * starts the damage and the movement together. Each of these steps runs under `StopOnFailure`, so
 * an error ends the phase instead of leaving the spell waiting on it. `Setup` subscribes to the
 * view's own hit and miss events and `Stop` unsubscribes, so the two must be paired in each cast.
 */
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogSpellView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogAnimator.h"
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogDamageMaker.h"
#include "Game/Casting/AutoTower/Spells/SpikyLog/SpikyLogMovable.h"

namespace casting {

ENGINE_REGISTER(SpikyLogSpellView)
ENGINE_REGISTER(SpikyLogAnimationEvents, &SpikyLogAnimationEvents::SpawnEvent,
                &SpikyLogAnimationEvents::FallEvent)

void SpikyLogSpellView::Setup(float dotDamage, float damageDelay, float fallDamage, float speed,
                              engine::Vec3 spawnPosition,
                              std::shared_ptr<battlefield::IDamageProvider> damageProvider,
                              std::span<const battlefield::EnemyVariant> excludeEnemies) {
    _speed = speed;
    animator->Setup(speed);
    damageMaker->Setup(fallDamage, dotDamage, damageDelay, maxDamageRange, spawnPosition,
                       std::move(damageProvider), excludeEnemies);
    hitEvent.Subscribe(this, &SpikyLogSpellView::OnSpellHit);
    missEvent.Subscribe(this, &SpikyLogSpellView::OnSpellMiss);
}

void SpikyLogSpellView::StartFallAnimation() {
    StopOnFailure([this] {
        // Set before the animation starts, so that a fall event raised at once is not overwritten.
        _isFalling = true;
        animator->StartFallAnimation();
    });
}

void SpikyLogSpellView::StartRoll() {
    StopOnFailure([this] {
        animator->StartRollAnimation();
        damageMaker->Launch();
        // The target is `moveDistance` ahead of where the log lies now, not of the spawn point. At
        // 50 it is beyond the 35 of `maxDamageRange`, so by default the last stretch takes on no
        // new enemies.
        movable->StartMove(engine::Flat(damageMaker->GetPosition()) + engine::Forward * moveDistance, _speed);
    });
}

// Can run twice in a cast, first from `StopOnFailure` and then from the spell.
void SpikyLogSpellView::Stop() {
    engine::Guarded([this] {
        animator->StopAnimations();
        hitEvent.Unsubscribe(this);
        missEvent.Unsubscribe(this);
        damageMaker->Stop();
        movable->StopMove();
    });
    // Kept outside the guarded part so that they are reset even if a step above fails; a flag left
    // true would hold the spell in its wait for the fall.
    _isFalling = false;
    _elapsedTime = 0;
}

bool SpikyLogSpellView::IsMoving() const {
    return movable->IsMoving();
}

void SpikyLogSpellView::OnSpawn() {
    ShowBurst(battlefield::VfxEffectVariant::SpikyLogSpawn, spawnPoint->Position());
}

void SpikyLogSpellView::OnFall() {
    StopOnFailure([this] {
        // Cleared first, so the spell's wait ends even if the burst or the damage fails.
        _isFalling = false;
        ShowBurst(battlefield::VfxEffectVariant::SpikyLogFall, spawnPoint->Position());
        damageMaker->ApplyFallDamage();
        // Misses are timed from the landing, and `Update` adds time only while the log moves.
        _elapsedTime = 0;
    });
}

void SpikyLogSpellView::Update() {
    if (IsMoving()) {
        _elapsedTime += engine::Time::Delta();
    }
}

void SpikyLogSpellView::OnSpellHit(SpellView& /*view*/, const HitInfo& hitInfo) {
    // Raised from the position of the hit by `ChestOffset`.
    ShowHit(hitVfxVariant, hitInfo.HitPosition->Position() + ChestOffset);
}

void SpikyLogSpellView::OnSpellMiss(SpellView& /*view*/, engine::Vec3 position) {
    // Early misses go unseen: with a delay of 2, one after 1.9 seconds of rolling shows nothing
    // and one after 2 seconds shows the burst.
    if (_elapsedTime >= missDelaySeconds) {
        ShowBurst(missVfxVariant, position);
    }
}

void SpikyLogSpellView::ShowBurst(battlefield::VfxEffectVariant variant, engine::Vec3 position) {
    const auto effects = boot::CoreGameContext::Instance()->EffectProvider();
    // When no effect can be had, the burst is skipped and the log carries on.
    if (const auto burst = effects->CreateOrReport<battlefield::SimpleVFX>(variant, this)) {
        burst->GetTransform().SetPosition(position);
        burst->Play();
        burst->Stop();
    }
}

void SpikyLogSpellView::StopOnFailure(const std::function<void()>& step) {
    // `Guarded` returns false when the step failed, and the whole log is then stopped, not just
    // that step.
    if (!engine::Guarded(step)) {
        Stop();
    }
}

}  // namespace casting
