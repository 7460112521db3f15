/*
 * Plays a scripted hint in which a hand goes through a list of blocks, each moving and turning it
 * over a set time. A pass resets the hand and graphics, then for each block starts the
 * sub-animation and waits for `LerpTo`. Only the move is waited for, so a sub-animation may
 * outlast its block. The hand's own transform carries the position from one block to the next.
 */
#include "Game/Legacy/Spells/SpellsUI/FireballTipAnimation.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Element.h"

namespace legacy {

namespace {

// With a current value of 30 and an amount of 45, Add gives 75 and Set gives 45.
template <class T>
T Changed(T current, ChangeType type, T by) {
    switch (type) {
        case ChangeType::Add:
            return current + by;
        case ChangeType::Set:
            return by;
    }
    throw engine::ArgumentOutOfRangeError("type");
}

}  // namespace

ENGINE_REGISTER(FireballTipAnimation)

engine::Vec2 AnimationBlock::GetTargetPosition(engine::Vec2 current) const {
    return Changed(current, moveType, move);
}

float AnimationBlock::GetTargetAngle(float current) const {
    return Changed(current, rotateType, angle);
}

void FireballTipAnimation::StartAnimation() {
    // Ends the earlier run first, so that two runs never move the same hand.
    StopAnimation();
    _animation = Start(Animation());
}

void FireballTipAnimation::SetInitialState() {
    PlaceHand(moveFrom, initAngle);
    circleTap->SetLocalScale(circleScaleFrom);
    arrow->SetAlpha(arrowAlphaFrom);
    circle->SetAlpha(initCircleAlpha);
}

void FireballTipAnimation::PlaceHand(engine::Vec2 position, float angle) {
    hand->SetAnchoredPosition(position);
    hand->SetLocalEuler({0, 0, angle});
}

float FireballTipAnimation::HandAngle() const {
    // Wraps the angle into a single turn, so 370 reads back as 10.
    return engine::Repeat(hand->LocalEuler().z, 360);
}

engine::Routine FireballTipAnimation::Animation() {
    do {
        SetInitialState();
        float angle = initAngle;
        for (const AnimationBlock& block : animationBlocks) {
            // Worked out before the sub-animation starts, which matters for `SetInitial`: that
            // puts the hand back at once, and the hand then moves from `moveFrom` to a target
            // counted from where it stood before.
            const engine::Vec2 targetPosition = block.GetTargetPosition(hand->AnchoredPosition());
            Start(SubAnimationRoutine(block.subAnimation));
            co_await LerpTo(targetPosition, block.GetTargetAngle(angle), block.duration);
            // Read back wrapped, so the next block adds to the same value that `LerpTo` starts
            // from. With the hand at 350, adding 20 aims at 370, a short turn onwards and not a
            // long one back to 10.
            angle = HandAngle();
        }
        if (std::ranges::none_of(animationBlocks, [](const auto& block) { return block.duration > 0; })) {
            // The pass took no frame, so looping would never let the game go on.
            co_await engine::NextFrame{};
        }
    } while (loop);
}

engine::Routine FireballTipAnimation::LerpTo(engine::Vec2 position, float angle, float duration) {
    const engine::Vec2 startPosition = hand->AnchoredPosition();
    const float startAngle = HandAngle();
    // A duration of 0 skips the loop, and the division with it, and the hand jumps to its target
    // without taking a frame.
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
        const float share = elapsed / duration;
        PlaceHand(engine::Lerp(startPosition, position, share), engine::Lerp(startAngle, angle, share));
        co_await engine::NextFrame{};
    }
    // The loop seldom ends on a share of exactly 1. With a duration of 1 and frames of 0.4 it
    // draws 0, 0.4 and 0.8, and this line covers the rest.
    PlaceHand(position, angle);
}

// An ordinary function and no coroutine, so its body runs during the call. `None` and `SetInitial`
// have nothing to spread over frames and return an empty routine.
engine::Routine FireballTipAnimation::SubAnimationRoutine(SubAnimations subAnimation) {
    switch (subAnimation) {
        case SubAnimations::None:
            return {};
        case SubAnimations::TapAnimation:
            return CircleScale();
        case SubAnimations::TapAnimationAlpha:
            return AnimateAlpha(circle, circleAlphaDuration, circleAlphaFrom, circleAlphaTo,
                                circleAlphaCurve);
        case SubAnimations::ArrowAnimation:
            return AnimateAlpha(arrow, arrowAlphaDuration, arrowAlphaFrom, arrowAlphaTo, arrowAlphaCurve);
        case SubAnimations::SetInitial:
            SetInitialState();
            return {};
    }
    throw engine::ArgumentOutOfRangeError("subAnimation");
}

// Restores nothing at its end: the last scale drawn stays until `SetInitialState` sets it again.
engine::Routine FireballTipAnimation::CircleScale() {
    for (float elapsed = 0; elapsed < circleScaleDuration; elapsed += engine::Time::Delta()) {
        const float blend = circleScaleCurve.Evaluate(elapsed / circleScaleDuration);
        circleTap->SetLocalScale(engine::Lerp(circleScaleFrom, circleScaleTo, blend));
        co_await engine::NextFrame{};
    }
}

engine::Routine FireballTipAnimation::AnimateAlpha(engine::Ref<ui::Element> graphic, float duration,
                                                   float from, float to, engine::Curve curve) {
    // Read before the loop changes it, since the last line puts it back.
    const float startAlpha = graphic->GetColor().a;
    for (float elapsed = 0; elapsed < duration; elapsed += engine::Time::Delta()) {
        graphic->SetAlpha(engine::Lerp(from, to, curve.Evaluate(elapsed / duration)));
        co_await engine::NextFrame{};
    }
    graphic->SetAlpha(startAlpha);
}

}  // namespace legacy
