/*
 * Plays the bolt's view, waits for its KillDelay and then damages the units around the tapped
 * point, rolling a stun for each one hit. Damage, chance and durations come from the progression
 * row.
 */
#include "Game/Legacy/Spells/Variations/Thunderbolt.h"

#include "Engine/Core/Random.h"
#include "Game/Battlefield/Effects/EffectsContainer.h"
#include "Game/Battlefield/GameUnits/EnemiesHelper.h"
#include "Game/Casting/AutoTower/Configs/SpellProgressions.h"
#include "Game/Casting/AutoTower/Spells/Thunderbolt/ThunderboltView.h"
#include "Game/Legacy/Spells/Variations/SpellEffects.h"

namespace legacy {

engine::Routine Thunderbolt::Cast(engine::Vec3 position) {
    if (const auto view = TakeView(position).Cast<casting::ThunderboltView>()) {
        view->StartSpellAnimation(position, Progression().damageRadius);
        co_await engine::Seconds(view->KillDelay());
        Strike(position);
        // The view plays out in a routine of its own, so the cast completes at the strike without
        // waiting for Duration.
        _setup.host->Start(DestroyAfterComplete(view));
    }
    // Reached without a view too: the cast then completes at once and does no damage.
    FireCastComplete();
}

engine::Routine Thunderbolt::DestroyAfterComplete(engine::Ref<casting::ThunderboltView> view) {
    co_await engine::Seconds(view->Duration());
    view->ReturnToPool();
}

void Thunderbolt::Strike(engine::Vec3 position) {
    const casting::ThunderboltProgression& row = Progression();
    const float draw =
        engine::GameRandom().Range(row.randomDamageModificatorFromTo.x, row.randomDamageModificatorFromTo.y);
    // One draw serves all units of the strike. A damage of 40 and a draw of 1.1 give 44 before
    // CalculateDamage; a draw of 0, as from a range left at zero, counts as 1.
    const int rolled = engine::RoundToInt(row.damage * (draw == 0 ? 1 : draw));
    const int damage = engine::RoundToInt(CalculateDamage(static_cast<float>(rolled)));
    for (const auto& enemy : battlefield::EnemiesHelper::DamageEnemies(
             *_damageProvider, position, row.damageRadius, damage, battlefield::DamageType::Lightning)) {
        AddEffects(battlefield::VfxEffectVariant::StunStars,
                   *enemy->Owner().Get<battlefield::EffectsContainer>());
    }
}

void Thunderbolt::AddEffects(battlefield::VfxEffectVariant visual,
                             battlefield::EffectsContainer& container) const {
    // Rolled anew for each unit, so one strike may stun some and spare others.
    if (engine::GameRandom().Range(0, 100) <= Progression().stunChance) {
        Stun(container, Progression().stunDuration, battlefield::ModificatorType::Default, visual);
    }
}

const casting::ThunderboltProgression& Thunderbolt::Progression() const {
    return *_setup.progression.Cast<casting::ThunderboltProgression>();
}

}  // namespace legacy
