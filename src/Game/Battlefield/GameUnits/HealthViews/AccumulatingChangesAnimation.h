#pragma once

#include <functional>

#include "Engine/Scene/Component.h"

namespace battlefield {

/// Turns a stream of changes into one smooth run: a change in mid-run starts afresh from the value shown.
/// Make it with `std::make_shared`. It runs on its holder, in game time.
class AccumulatingChangesAnimation final : public engine::Object {
public:
    /// Called every frame of a run; the last call has a progress of exactly 1.
    using UpdateViewAction = std::function<void(float animationProgress01, float value, bool isIncreasing)>;

    AccumulatingChangesAnimation(float initialValue, engine::Ref<engine::Component> holder,
                                 UpdateViewAction updateViewAction, float animationDuration);

    void NewChange(float targetValue);
    void Cancel();

private:
    engine::Routine Run();

    engine::Ref<engine::Component> _holder;
    float _animationDuration;
    UpdateViewAction _updateViewAction;
    engine::RoutineHandle _animation;
    float _targetValue = 0;
    float _timer = 0;
    float _animatedValue;
    float _lastAnimatedValue = 0;
};

/// One frame of a flash: towards `peak` in the first half of the progress, and back to `rest` in the second.
/// Stepping from the value shown makes both halves ease out.
template <class T>
T FlashStep(const T& shown, const T& peak, const T& rest, float progress) {
    return progress < 0.5f ? engine::Lerp(shown, peak, 2 * progress)
                           : engine::Lerp(shown, rest, (progress - 0.5f) * 2);
}

}  // namespace battlefield
