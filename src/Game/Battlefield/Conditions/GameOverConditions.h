#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Enum.h"
#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace flow {
class GiveUpRequestEventChannel;
}  // namespace flow

namespace battlefield {

class Health;
class IGameEndCondition;

enum class GameOverReason { CastleDestroyed = 0, TimeOver = 1, GiveUp = 2 };
ENGINE_ENUM(GameOverReason, CastleDestroyed, TimeOver, GiveUp)

/// Gathers the ways to lose one match into one event. The conditions, and their subscriptions, end with it.
class GameOverConditions final : public engine::Object {
public:
    /// Fires once.
    void AddCastleDestroyedCondition(engine::Ref<Health> castleHealth);
    /// Fires at every request.
    void AddGiveUpCondition(engine::Ref<flow::GiveUpRequestEventChannel> giveUpRequestEventChannel);

    engine::Event<GameOverReason> GameOverConditionCompleted;

private:
    std::vector<std::shared_ptr<IGameEndCondition>> _conditions;
};

}  // namespace battlefield
