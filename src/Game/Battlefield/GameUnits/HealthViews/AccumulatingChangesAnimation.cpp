/*
 * Moves a shown value towards its latest target with a single routine on the holder. `NewChange`
 * rewrites the target, the start and the timer; a routine already running reads these fields each
 * frame and so follows the change without a restart.
 */
#include "Game/Battlefield/GameUnits/HealthViews/AccumulatingChangesAnimation.h"

#include "Engine/Core/Time.h"

namespace battlefield {

AccumulatingChangesAnimation::AccumulatingChangesAnimation(float initialValue,
                                                           engine::Ref<engine::Component> holder,
                                                           UpdateViewAction updateViewAction,
                                                           float animationDuration)
    : _holder(holder),
      _animationDuration(animationDuration),
      _updateViewAction(std::move(updateViewAction)),
      _animatedValue(initialValue) {}

void AccumulatingChangesAnimation::NewChange(float targetValue) {
    _timer = 0;
    _targetValue = targetValue;
    // A run from 100 to 60 that is caught at 80 goes on from 80, so the value does not jump.
    _lastAnimatedValue = _animatedValue;
    if (!_animation.IsRunning()) {
        _animation = _holder->Start(Run());
    }
}

void AccumulatingChangesAnimation::Cancel() {
    _animation.Stop();
}

engine::Routine AccumulatingChangesAnimation::Run() {
    while (_timer < _animationDuration) {
        const float progress = _timer / _animationDuration;
        _animatedValue = engine::Lerp(_lastAnimatedValue, _targetValue, progress);
        _updateViewAction(progress, _animatedValue, _targetValue > _lastAnimatedValue);
        _timer += engine::Time::Delta();
        co_await engine::NextFrame{};
    }
    // The loop ends without reporting a progress of 1, so the exact target is set here. With a
    // duration of 0 this is the whole run.
    _animatedValue = _targetValue;
    _updateViewAction(1, _targetValue, _targetValue > _lastAnimatedValue);
}

}  // namespace battlefield
