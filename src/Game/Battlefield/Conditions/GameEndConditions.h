// The ways in which a match can be lost.
#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Ref.h"

namespace flow {
class GiveUpRequestEventChannel;
}  // namespace flow

namespace battlefield {

/// Something that ends the match once it has come about.
class IGameEndCondition : public engine::Object {
public:
    bool IsCompleted() const { return _isCompleted; }

    engine::Event<engine::Ref<IGameEndCondition>> OnConditionComplete;
    engine::Event<engine::Ref<IGameEndCondition>> OnConditionUpdated;

    /// To be called once a frame for a condition that no event drives.
    virtual void Validate() {}

protected:
    bool _isCompleted = false;
};

/// Completes when it is told of a health of 0.
class CastleDestroyedCondition final : public IGameEndCondition {
public:
    void HealthChanged(int currentHealth, int previousHealth);
};

/// Completes at every request on its channel, until it is disposed of or destroyed.
class GiveUpCondition final : public IGameEndCondition {
public:
    explicit GiveUpCondition(engine::Ref<flow::GiveUpRequestEventChannel> giveUpRequestEventChannel);

    void FireConditionComplete();
    void Dispose();

private:
    engine::Ref<flow::GiveUpRequestEventChannel> _giveUpRequestEventChannel;
};

/// Completes when its seconds of game time have run out.
class TimerEndGameEndCondition final : public IGameEndCondition {
public:
    explicit TimerEndGameEndCondition(float gameDuration) : _currentTime(gameDuration) {}

    void Validate() override;

    /// The time left, as in "01:05".
    std::string ToString() const;

private:
    float _currentTime;
};

}  // namespace battlefield
