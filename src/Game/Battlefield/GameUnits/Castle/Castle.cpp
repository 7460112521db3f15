/*
 * Links the castle's health, the applied bonuses and the match result to the castle's animations.
 * The subscriptions are made once, on creation; after that each event goes straight to the
 * animation components.
 */
#include "Game/Battlefield/GameUnits/Castle/Castle.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"
#include "Game/Battlefield/GameUnits/Castle/CastleDamageAnimatorController.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Bonuses/Kinds/CastleBonuses.h"
#include "Game/Bonuses/Roll/BonusProvider.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"

namespace battlefield {

ENGINE_REGISTER(Castle)

void Castle::OnBonusApplied(bool isHealthBonus) {
    // A health bonus plays both animations, the general one first.
    castleAnimations->BonusGradeAnimation();
    if (isHealthBonus) {
        castleAnimations->HealAnimation();
    }
}

void Castle::WhenCreated() {
    health->HealthChangedAction.Subscribe(this, &Castle::OnHealthChanged);
    // A context without a bonus provider is accepted: the castle then just shows no bonuses. The
    // result channel below is treated alike.
    if (const auto provider = boot::CoreGameContext::Instance()->BonusProvider()) {
        provider->newAppliedBonusAdded.Subscribe(this, [this](const bonuses::BonusPtr& bonus) {
            // The cast gives null for other kinds of bonus, so only a health bonus, or a type
            // derived from it, counts as healing.
            OnBonusApplied(std::dynamic_pointer_cast<bonuses::HealthBonus>(bonus) != nullptr);
        });
    }
    if (const auto channel = boot::CoreGameContext::Instance()->MatchResultEventChanel()) {
        channel->OnMatchResult.Subscribe(
            this, [this](boot::MatchResult result) { castleAnimations->ResultAnimation(result); });
    }
}

void Castle::OnHealthChanged(int current, int previous) {
    // Only a loss reacts: a change from 80 to 60 plays both damage animations, one from 60 to 80
    // plays neither.
    if (current < previous) {
        castleDamageAnimatorController->StartDamageAnimation();
        castleAnimations->DamageAnimation();
    }
}

}  // namespace battlefield
