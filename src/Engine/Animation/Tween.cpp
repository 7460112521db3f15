/*
 * Builds animations as values and plays them as routines. A tween is a duration and a list of
 * steps sorted by start time; combining tweens copies their steps into a new one with shifted
 * times. Playing runs `Perform`, which calls `Seek` once a frame with the time elapsed. `Seek`
 * begins the steps that are due and hands each running one its eased share, ending with 1.
 */
#include "Engine/Animation/Tween.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Engine/Scene/Component.h"

namespace engine {
namespace {

float Blend(float from, float to, float share) {
    return glm::mix(from, to, share);
}

Vec3 Blend(Vec3 from, Vec3 to, float share) {
    return glm::mix(from, to, share);
}

Quat Blend(Quat from, Quat to, float share) {
    return Slerp(from, to, share);
}

// The start value is read when the step begins, not when the tween is built, so a later part of a
// sequence sets out from where the earlier ones left the target. If the target is gone, the setter
// does nothing.
template <class Target, class Value, class Getter, class Setter>
Tween Towards(Ref<Target> target, Value to, float seconds, Getter get, Setter set) {
    return Tween::Starting(seconds, [=]() -> Tween::Setter {
        const Value from = target ? std::invoke(get, *target) : to;
        return [=](float share) {
            if (target) {
                std::invoke(set, *target, Blend(from, to, share));
            }
        };
    });
}

Tween AlongAnchoredAxis(Ref<RectTransform> target, int axis, float to, float seconds) {
    const auto get = [axis](const RectTransform& rect) { return rect.AnchoredPosition()[axis]; };
    const auto set = [axis](RectTransform& rect, float value) {
        // Reads the position anew each time and replaces one coordinate, so that tweens of both
        // axes can run together.
        Vec2 position = rect.AnchoredPosition();
        position[axis] = value;
        rect.SetAnchoredPosition(position);
    };
    return Towards(target, to, seconds, get, set);
}

}  // namespace

Tween Tween::Over(float seconds, Setter set) {
    return Starting(seconds, [set = std::move(set)] { return set; });
}

Tween Tween::Starting(float seconds, std::function<Setter()> begin) {
    Tween tween = Delay(seconds);
    tween._steps.push_back({0, tween._duration, Ease::OutQuad, std::move(begin)});
    return tween;
}

Tween Tween::Delay(float seconds) {
    Tween tween;
    tween._duration = seconds > 0 ? seconds : 0;
    return tween;
}

Tween Tween::Call(std::function<void()> action) {
    // A step of no length is over as soon as it is due, so `Seek` calls the action just once, with
    // a share of 1 that is ignored.
    return Over(0, [action = std::move(action)](float) { action(); });
}

Tween Tween::Sequence(const std::vector<Tween>& parts) {
    Tween whole;
    for (const Tween& part : parts) {
        // Each part starts where the whole ends so far: parts of 1 and 2 seconds start at 0 and 1,
        // and the whole lasts 3.
        whole.Insert(part, whole._duration);
    }
    return whole;
}

Tween Tween::Together(const std::vector<Tween>& parts) {
    Tween whole;
    for (const Tween& part : parts) {
        whole.Insert(part, 0);
    }
    return whole;
}

Tween Tween::Then(const Tween& next) const {
    return Sequence({*this, next});
}

Tween Tween::Eased(Ease ease) const {
    Tween eased = *this;
    for (Step& step : eased._steps) {
        step.ease = ease;
    }
    return eased;
}

RoutineHandle Tween::Play(Component& host) const {
    return host.Start(Run());
}

Routine Tween::Run() const {
    return Perform(*this, &Time::Delta);
}

Routine Tween::RunOnRealTime() const {
    return Perform(*this, &Time::UnscaledDelta);
}

// Takes the tween by value, since the routine may outlive the one it was started from. The first
// seek is at time 0, and the check for the end follows the seek, so the final values are set
// before the routine returns.
Routine Tween::Perform(Tween tween, std::function<float()> frameSeconds) {
    std::vector<Setter> setters;  // of the steps begun so far; empty again once a step has ended
    for (float time = 0;; time += frameSeconds()) {
        tween.Seek(time, setters);
        if (time >= tween._duration) {
            co_return;
        }
        co_await NextFrame{};
    }
}

// `setters[i]` belongs to `_steps[i]`. Steps are sorted by start, so the loop can stop at the
// first one not yet due, and new setters are appended in step order. If a long frame passes
// several steps, each one finishes before the next begins and reads its start value.
void Tween::Seek(float time, std::vector<Setter>& setters) const {
    for (size_t i = 0; i < _steps.size() && _steps[i].start <= time; ++i) {
        const Step& step = _steps[i];
        if (i == setters.size()) {
            setters.push_back(step.begin());
        }
        if (!setters[i]) {
            continue;
        }
        // Here the end lies after the start, so the division is never by zero. A step from 1 to 3
        // is half done at time 2.
        if (time < step.end) {
            setters[i](Evaluate(step.ease, (time - step.start) / (step.end - step.start)));
        } else {
            // Emptying the slot marks the step as ended, so later frames skip it while the indices
            // still match.
            std::exchange(setters[i], nullptr)(1);
        }
    }
}

void Tween::Insert(const Tween& part, float start) {
    for (Step step : part._steps) {
        step.start += start;
        step.end += start;
        // Goes behind steps with the same start, so actions due at the same moment run in the
        // order they were added. `part` must be another tween, as this changes the list being
        // built.
        _steps.insert(std::ranges::upper_bound(_steps, step.start, {}, &Step::start), step);
    }
    _duration = std::max(_duration, start + part._duration);
}

Tween TweenPosition(Ref<Transform> target, Vec3 world, float seconds) {
    return Towards(target, world, seconds, &Transform::Position, &Transform::SetPosition);
}

Tween TweenRotation(Ref<Transform> target, Quat world, float seconds) {
    return Towards(target, world, seconds, &Transform::Rotation, &Transform::SetRotation);
}

Tween TweenLocalScale(Ref<Transform> target, Vec3 scale, float seconds) {
    const auto set = [](Transform& transform, Vec3 value) { transform.SetLocalScale(value); };
    return Towards(target, scale, seconds, &Transform::LocalScale, set);
}

Tween TweenAnchoredX(Ref<RectTransform> target, float x, float seconds) {
    return AlongAnchoredAxis(target, 0, x, seconds);
}

Tween TweenAnchoredY(Ref<RectTransform> target, float y, float seconds) {
    return AlongAnchoredAxis(target, 1, y, seconds);
}

}  // namespace engine
