/*
 * Turns the ticks of a damage effect into hits of this view, and plays hit visuals. Both run
 * inside a guard, so a failure in a listener or in the effect provider does not break the caller.
 */
#include "Game/Casting/AutoTower/Views/SpellView.h"

#include "Game/Battlefield/Effects/DamageEffect.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/Effects/EnemyEffectsContainer.h"
#include "Game/Battlefield/Effects/HitsVFX.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

void SpellView::OnEffectHit(engine::Ref<battlefield::DamageEffect> effect, int damage,
                            battlefield::DamageType damageType,
                            const std::vector<ModuleType>& launchDeniedModules) {
    // Also empty when the container is not an enemy's, as then there is no enemy to report.
    const auto container = effect->GetContainer().As<battlefield::EnemyEffectsContainer>();
    if (!container) {
        // `typeid` needs the object itself to give the effect's actual class; applied to the link,
        // it would name the link's type.
        const battlefield::DamageEffect& source = *effect;
        common::Logger::LogError(this, "Container is null: " + engine::ShortTypeName(typeid(source)));
        return;
    }
    // `FireHit` raises the event inside the guard, so this covers the listeners as well as the
    // enemy lookup.
    const bool isReported = engine::Guarded([&] {
        const engine::Ref<battlefield::Enemy> enemy = container->GetEnemy();
        FireHit({.Enemies = {enemy},
                 .HitPosition = enemy->GetTransform(),
                 .Damage = static_cast<float>(damage),
                 .DamageType = damageType,
                 .LaunchDeniedModules = launchDeniedModules});
    });
    if (!isReported) {
        // After one failed report the view stops listening, and later ticks of this effect are not
        // reported through it.
        effect->HitAction.Unsubscribe(this, &SpellView::OnEffectHit);
    }
}

bool SpellView::ShowHit(battlefield::VfxEffectVariant variant, engine::Vec3 position) {
    return engine::GuardedOr(false, [&] {
        const auto effects = boot::CoreGameContext::Instance()->EffectProvider();
        const auto hit = effects->CreateOrReport<battlefield::HitsVFX>(variant, this);
        // Without a visual nothing is played and the result is false.
        if (hit) {
            hit->PlayOnceAt(position);
        }
        return static_cast<bool>(hit);
    });
}

}  // namespace casting
