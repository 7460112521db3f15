/*
 * Creates the conditions, keeps them alive in `_conditions` and turns the completion of each into
 * one shared event with its reason.
 */
#include "Game/Battlefield/Conditions/GameOverConditions.h"

#include "Game/Battlefield/Conditions/GameEndConditions.h"
#include "Game/Battlefield/GameUnits/Health.h"

namespace battlefield {

void GameOverConditions::AddCastleDestroyedCondition(engine::Ref<Health> castleHealth) {
    const auto condition = std::make_shared<CastleDestroyedCondition>();
    _conditions.push_back(condition);
    // Subscribed by raw pointer, so the list above must own the condition for as long as health
    // changes can arrive.
    castleHealth->HealthChangedAction.Subscribe(condition.get(), &CastleDestroyedCondition::HealthChanged);
    condition->OnConditionComplete.Subscribe(
        this, [this, castleHealth](engine::Ref<IGameEndCondition> completed) {
            // The condition's address is the key it was subscribed under. Dropping it here keeps
            // later hits on a fallen castle from ending the match again.
            castleHealth->HealthChangedAction.Unsubscribe(&*completed);
            GameOverConditionCompleted.Raise(GameOverReason::CastleDestroyed);
        });
}

void GameOverConditions::AddGiveUpCondition(
    engine::Ref<flow::GiveUpRequestEventChannel> giveUpRequestEventChannel) {
    // A reference into the vector, good only until the next condition is added.
    const auto& condition =
        _conditions.emplace_back(std::make_shared<GiveUpCondition>(giveUpRequestEventChannel));
    condition->OnConditionComplete.Subscribe(
        this, [this] { GameOverConditionCompleted.Raise(GameOverReason::GiveUp); });
}

}  // namespace battlefield
