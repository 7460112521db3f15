/*
 * Adds damage on top of a hit and runs the inner modules through SpellModule::OnHit. The critical
 * module rolls once and passes the original hit on; the other two roll for each enemy and pass on
 * the damage they dealt to it. Those two wait for the inner modules before they turn to the next
 * enemy, so each enemy is checked when its turn comes.
 */
#include "Game/Casting/AutoTower/Modules/DamageModules.h"

#include "Game/Battlefield/Effects/DelayedDamageEffect.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace casting {

using battlefield::Enemy;

namespace {

constexpr float CriticalHitDelay = 0.001f;  // seconds

}  // namespace

engine::Routine CriticalDamageModule::OnHit(HitInfo hitInfo) {
    // Equality fails here: a chance of 25 passes on rolls 0 to 24, and a chance of 0 on none.
    if (!CanLaunchModule(hitInfo) || Roll() >= Data().chancePercents) {
        co_return;
    }
    const int extra = engine::RoundToInt(
        common::MathHelpers::CalculatePercentsValue(hitInfo.Damage, Data().damagePercents));
    const auto hitsView = std::make_shared<battlefield::EmptyDelayedDamageView>();
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        // The view is asked for last, so none is shown for an enemy that is gone, and an enemy
        // without a view takes no extra damage.
        if (enemy && enemy->EffectsContainer() && _visual.ShowAt(hitInfo.HitPosition->Position(), *this)) {
            enemy->EffectsContainer()->TryApplyEffect(std::make_shared<battlefield::DelayedDamageEffect>(
                CriticalHitDelay, extra, hitInfo.DamageType, hitsView));
        }
    }
    co_await SpellModule::OnHit(std::move(hitInfo));
}

engine::Routine RelativeDamageModule::OnHit(HitInfo hitInfo) {
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        if (!enemy || Roll() >= Data().chancePercents) {
            continue;
        }
        const int percents = enemy->IsSpecial() ? Data().bossDamagePercents : Data().damagePercents;
        if (percents > 0 && enemy->Health()->IsAlive()) {
            const int damage = DamageTo(*enemy, percents);
            enemy->Health()->ApplyCumulativeDamage(damage);
            co_await SpellModule::OnHit(HitOn(enemy, damage, hitInfo));
        }
    }
}

int RelativeDamageModule::DamageTo(const Enemy& enemy, int percents) const {
    const battlefield::Health& health = *enemy.Health();
    // 10% of a maximum of 200 is 20 however hurt the enemy is; of a current 50 it is 5.
    const int base =
        Data().relativeFromMaxHealth == ModuleBoolParam::True ? health.MaxHealth() : health.CurrentHealth();
    const int damage = engine::RoundToInt(common::MathHelpers::CalculatePercentsValue(base, percents));
    const bool isCapped = damage >= health.CurrentHealth() && Data().canKill == ModuleBoolParam::True;
    return isCapped ? base - 1 : damage;
}

engine::Routine InstantKillModule::OnHit(HitInfo hitInfo) {
    if (!CanLaunchModule(hitInfo)) {
        co_return;
    }
    for (const engine::Ref<Enemy>& enemy : hitInfo.Enemies) {
        // The roll comes last and is drawn just for enemies that can be killed. It is not rounded,
        // so a chance such as 0.5 counts.
        if (!enemy || !enemy->Health()->IsAlive() || enemy->IsSpecial() ||
            _random.Value() * 100.0 >= Data().chancePercents) {
            continue;
        }
        const int damage = enemy->Health()->CurrentHealth();
        enemy->Health()->ApplyCumulativeDamage(damage);
        // The kill stands even without a view; the inner modules then do not run for it.
        if (_visual.ShowAt(enemy->GetPosition(), *this)) {
            co_await SpellModule::OnHit(HitOn(enemy, damage, hitInfo));
        }
    }
}

}  // namespace casting
