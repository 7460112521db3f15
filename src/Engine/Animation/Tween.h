#pragma once

#include <functional>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

namespace engine {

class Component;
class RectTransform;
class Transform;

/// A plan of eased changes, pauses and calls. It is a value: combine it freely and play it any number of
/// times. However long a frame, every change ends on its exact target and every call is made once, in order.
class Tween {
public:
    /// Is given the eased share of a change, 0..1.
    using Setter = std::function<void(float share)>;

    /// Takes no time and does nothing.
    Tween() = default;

    static Tween Over(float seconds, Setter set);
    /// `begin` runs when the change's turn comes, to read where it starts from, and returns its setter.
    static Tween Starting(float seconds, std::function<Setter()> begin);
    static Tween Delay(float seconds);
    static Tween Call(std::function<void()> action);
    static Tween Sequence(const std::vector<Tween>& parts);
    static Tween Together(const std::vector<Tween>& parts);

    /// This with `next` after its end.
    [[nodiscard]] Tween Then(const Tween& next) const;
    /// This with every change eased so, in place of `OutQuad`.
    [[nodiscard]] Tween Eased(Ease ease) const;

    float Duration() const { return _duration; }

    /// Starts it on game time, as a routine of `host`.
    RoutineHandle Play(Component& host) const;

    /// The same as a routine to await or start.
    Routine Run() const;
    Routine RunOnRealTime() const;

private:
    struct Step {
        float start;
        float end;
        Ease ease;
        std::function<Setter()> begin;
    };

    static Routine Perform(Tween tween, std::function<float()> frameSeconds);
    void Seek(float time, std::vector<Setter>& setters) const;
    void Insert(const Tween& part, float start);

    std::vector<Step> _steps;  // in the order they start
    float _duration = 0;
};

// Each goes from the value that it finds when its turn comes, and does nothing once its target is gone.
Tween TweenPosition(Ref<Transform> target, Vec3 world, float seconds);
Tween TweenRotation(Ref<Transform> target, Quat world, float seconds);
Tween TweenLocalScale(Ref<Transform> target, Vec3 scale, float seconds);
Tween TweenAnchoredX(Ref<RectTransform> target, float x, float seconds);
Tween TweenAnchoredY(Ref<RectTransform> target, float y, float seconds);

}  // namespace engine
