/*
 * Gives the enemies that a projectile has damaged a burn, a freeze or a stun. ApplyTo walks the
 * targets and asks the concrete effect's RollEffect for a new battlefield effect for each, then
 * attaches a view and offers both to the enemy's container. Chances are therefore rolled per
 * enemy, not per shot.
 */
#include "Game/Legacy/Tower/Projectiles/ProjectileEffects.h"

#include "Engine/Core/Random.h"
#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/Effects/EffectsViewContainer.h"
#include "Game/Battlefield/Effects/PeriodDamageEffect.h"
#include "Game/Battlefield/Effects/SlownessEffect.h"
#include "Game/Battlefield/Effects/StunEnemyEffect.h"

namespace legacy {

using battlefield::Effect;
using battlefield::ModificatorType;

namespace {

// The limit itself passes: with a chance of 30, a roll of 30 succeeds and 31 fails.
bool RollPasses(float chance) {
    return static_cast<float>(engine::GameRandom().Range(0, 100)) <= chance;
}

/// An ended effect takes its view off the enemy and sends it to its pool. These views have none.
class DestroyWhenTakenOff final : public engine::Component {
    void WhenParentChanged() override {
        if (!Owner().Parent()) {
            Owner().Destroy();
        }
    }
};

}  // namespace

engine::Routine ProjectileEffect::ApplyTo(Targets targets, float projectileDamage) {
    for (const engine::Ref<engine::Collider>& target : targets) {
        // Targets that are gone or have no effects container are skipped before any chance is
        // rolled.
        const auto container = target ? target->Owner().Get<battlefield::EffectsContainer>() : nullptr;
        const std::shared_ptr<Effect> effect = container ? RollEffect(projectileDamage) : nullptr;
        if (!effect) {
            continue;
        }
        const auto view = _effectVFXViewPrefab.Instantiate(container->EffectsViewContainer()->VfxParent());
        view->Owner().Add<DestroyWhenTakenOff>();
        // The view is attached before the effect is applied, so the effect has it from the start.
        effect->AddVFXView(view);
        if (!container->TryApplyEffect(effect)) {
            // A refused effect will not take its view off later, so the view is removed here.
            view->Owner().Destroy();
        }
    }
    // Nothing here waits, but the function needs this to be a coroutine that DamageArea can await.
    co_return;
}

// The roll changes only how long the burn lasts. The damage follows the shot: 20 with a factor of
// 0.5 gives 10.
std::shared_ptr<Effect> BurnEffect::RollEffect(float projectileDamage) const {
    const float duration =
        RollPasses(static_cast<float>(_longBurnChance)) ? _longBurnDuration : _burningDuration;
    return std::make_shared<battlefield::PeriodDamageEffect>(duration, projectileDamage * _damageFactor,
                                                             _burningCooldown, battlefield::DamageType::Fire);
}

// Always yields an effect: a stun if the roll passes, otherwise a slowdown.
std::shared_ptr<Effect> FreezeEffect::RollEffect(float /*projectileDamage*/) const {
    if (RollPasses(_stunChance)) {
        return std::make_shared<battlefield::StunEnemyEffect>(_stunDuration,
                                                              ModificatorType::AffectAnimationSpeed);
    }
    return std::make_shared<battlefield::SlownessEffect>(_slowPercent01, _duration,
                                                         ModificatorType::AffectAnimationSpeed);
}

std::shared_ptr<Effect> StunEffect::RollEffect(float /*projectileDamage*/) const {
    if (!RollPasses(_stunChance)) {
        // Null tells ApplyTo to leave this enemy alone, before a view is made.
        return nullptr;
    }
    return std::make_shared<battlefield::StunEnemyEffect>(_duration, ModificatorType::Default);
}

}  // namespace legacy
