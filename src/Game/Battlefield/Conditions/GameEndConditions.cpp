/*
 * Tells listeners when a match is lost, through events that hand over the condition itself. The
 * castle and the surrender are driven by events from outside, while the timer counts down only
 * when `Validate` is called.
 */
#include "Game/Battlefield/Conditions/GameEndConditions.h"

#include <algorithm>
#include <chrono>

#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Flow/Initializations/GiveUpRequestEventChannel.h"

namespace battlefield {

void CastleDestroyedCondition::HealthChanged(int currentHealth, int /*previousHealth*/) {
    OnConditionUpdated.Raise(this);
    if (currentHealth <= 0) {
        // Set before the event, so that its listeners already find `IsCompleted` true. Listeners
        // of `OnConditionUpdated` above still see the old value.
        _isCompleted = true;
        OnConditionComplete.Raise(this);
    }
}

GiveUpCondition::GiveUpCondition(engine::Ref<flow::GiveUpRequestEventChannel> giveUpRequestEventChannel)
    : _giveUpRequestEventChannel(giveUpRequestEventChannel) {
    _giveUpRequestEventChannel->GiveUpRequested.Subscribe(this, &GiveUpCondition::FireConditionComplete);
}

void GiveUpCondition::FireConditionComplete() {
    _isCompleted = true;
    OnConditionComplete.Raise(this);
}

void GiveUpCondition::Dispose() {
    _giveUpRequestEventChannel->GiveUpRequested.Unsubscribe(this);
}

void TimerEndGameEndCondition::Validate() {
    _currentTime -= engine::Time::Delta();
    OnConditionUpdated.Raise(this);
    if (_currentTime <= 0) {
        OnConditionComplete.Raise(this);
        _isCompleted = true;
    }
}

std::string TimerEndGameEndCondition::ToString() const {
    // Fractions are cut off: 65.9 seconds read "01:05", and the last second reads "00:00".
    const std::chrono::seconds left(static_cast<int>(std::max(_currentTime, 0.f)));
    return engine::ToText(left, "mm\\:ss");
}

}  // namespace battlefield
