/*
 * Turns a hit into status effects on its enemies. Each OnHit first asks CanLaunchModule, then
 * picks enemies with TakesEffects, puts effects into their EffectsContainer and finally hands the
 * unchanged hit to the inner modules. Fire and slowness roll once for the whole hit, stun rolls
 * for each enemy, and displacement does not roll. Views are taken per enemy; without one there is
 * no burn, stun or slow, while the push and the damage that comes with a slow still go ahead.
 */
#include "Game/Casting/AutoTower/Modules/EffectModules.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Game/Battlefield/Effects/AnimationAffectedEffectView.h"
#include "Game/Battlefield/Effects/DisplacementEffect.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Modifiers/Modificator.h"
#include "Game/Battlefield/GameUnits/Movement/PushingObject.h"
#include "Game/Casting/AutoTower/Projectiles/FlightHeight.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace casting {

using battlefield::DamageType;
using battlefield::EffectsContainer;
using battlefield::Enemy;
using battlefield::ModificatorType;
using battlefield::PeriodDamageEffect;
using common::MathHelpers;

namespace {

// The order matters: an empty link stops the check before it is followed. Each OnHit relies on
// this before it dereferences the container.
bool TakesEffects(const engine::Ref<Enemy>& enemy) {
    return enemy && enemy->IsAlive() && enemy->EffectsContainer();
}

// Looks for a stun by type, so one from any source counts, not just from StunModule.
bool IsStunned(const EffectsContainer& container) {
    return std::ranges::any_of(container.Effects(), [](const std::shared_ptr<battlefield::Effect>& effect) {
        return dynamic_cast<const battlefield::StunEnemyEffect*>(effect.get()) != nullptr;
    });
}

// The first marker found decides, and later ones are not looked at. A view without a marker counts
// as not freezing.
bool FreezesAnimation(const battlefield::EffectVFXViewInstance& view) {
    for (const engine::Ref<battlefield::EffectVFXElement>& element : view.VFXElements()) {
        if (const auto marker = element.As<battlefield::AnimationAffectedEffectView>()) {
            return marker->IsAffectedAnimation();
        }
    }
    return false;
}

}  // namespace

engine::Routine FireModule::OnHit(HitInfo hitInfo) {
    // One roll for all the enemies. A burnChance of 30 passes on rolls 0 to 30.
    if (!CanLaunchModule(hitInfo) || Roll() > Data().burnChance) {
        co_return;
    }
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        if (TakesEffects(enemy)) {
            engine::Guarded([&] { Burn(*enemy->EffectsContainer(), hitInfo.Damage); });
        }
    }
    co_await SpellModule::OnHit(std::move(hitInfo));
}

void FireModule::Burn(EffectsContainer& container, float hitDamage) const {
    const float damage = MathHelpers::CalculatePercentsValue(hitDamage, Data().damagePercents);
    // Rolled anew for each enemy, so one hit can leave some burning for longBurnDuration and
    // others for burningDuration.
    const float duration = Roll() <= Data().longBurnChance ? Data().longBurnDuration : Data().burningDuration;
    if (const ModuleVisual::View view = _visual.TakeFor(container, *this)) {
        container.TryApplyEffect(
            std::make_shared<PeriodDamageEffect>(duration, damage, Data().burningCooldown, DamageType::Fire),
            view);
    }
}

engine::Routine StunModule::OnHit(HitInfo hitInfo) {
    if (!CanLaunchModule(hitInfo)) {
        co_return;
    }
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        // Asked in this order so that a running stun is left alone and no roll is spent on it.
        if (TakesEffects(enemy) && !IsStunned(*enemy->EffectsContainer()) && Roll() <= Data().stunChance) {
            Stun(*enemy->EffectsContainer());
        }
    }
    co_await SpellModule::OnHit(std::move(hitInfo));
}

void StunModule::Stun(EffectsContainer& container) const {
    if (const ModuleVisual::View view = _visual.Take(*this)) {
        const ModificatorType type =
            FreezesAnimation(*view) ? ModificatorType::AffectAnimationSpeed : ModificatorType::Default;
        container.TryApplyEffect(std::make_shared<battlefield::StunEnemyEffect>(Data().stunDuration, type),
                                 view);
    }
}

engine::Routine SlownessModule::OnHit(HitInfo hitInfo) {
    if (!CanLaunchModule(hitInfo) || Roll() > Data().slownessChance) {
        co_return;
    }
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        if (TakesEffects(enemy)) {
            Slow(*enemy->EffectsContainer(), hitInfo.Damage);
        }
    }
    co_await SpellModule::OnHit(std::move(hitInfo));
}

void SlownessModule::Slow(EffectsContainer& container, float hitDamage) const {
    const float duration = Data().slownessDuration;
    if (const ModuleVisual::View view = _visual.Take(*this)) {
        // A slownessPercent of 30 gives 0.7, the share of speed that is kept; above 100 the clamp
        // holds it at 0 instead of letting it go negative.
        const float multiplier = std::max(100 - Data().slownessPercent, 0.f) * 0.01f;
        container.TryApplyEffect(std::make_shared<battlefield::SlownessEffect>(
                                     multiplier, duration, ModificatorType::AffectAnimationSpeed),
                                 view);
    }
    // Outside the view check, so the damage is applied even when the slow had no view. It shares
    // the slow's duration.
    const float damage = MathHelpers::CalculatePercentsValue(hitDamage, Data().damagePercents);
    container.TryApplyEffect(std::make_shared<PeriodDamageEffect>(
        duration, damage, Data().slownessDamageCooldown, DamageType::Default));
}

engine::Routine DisplacementModule::OnHit(HitInfo hitInfo) {
    if (!CanLaunchModule(hitInfo)) {
        co_return;
    }
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        if (TakesEffects(enemy)) {
            Push(*enemy, hitInfo.HitPosition->Position());
        }
    }
    co_await SpellModule::OnHit(std::move(hitInfo));
}

void DisplacementModule::Push(Enemy& enemy, engine::Vec3 from) const {
    const auto pushed = enemy.Owner().Get<battlefield::AbstractPushingObject>();
    if (!pushed) {
        return;
    }
    // Flattened so that a difference in height does not tilt the push up or down.
    const engine::Vec3 away = engine::Normalized(engine::Flat(pushed->GetTransform().Position() - from));
    // An enemy exactly above or below the hit has no direction away from it, so it is pushed
    // Forward.
    const auto push = std::make_shared<battlefield::DisplacementEffect>(
        pushed, away == engine::Vec3(0) ? engine::Forward : away, AtFlightHeight(from),
        Data().pushDistancePerSecond, Data().seconds);
    // An empty view is passed when none is configured; the push itself does not depend on it.
    enemy.EffectsContainer()->TryApplyEffect(
        push, _visual.IsConfigured() ? _visual.Take(*this) : ModuleVisual::View());
}

}  // namespace casting
