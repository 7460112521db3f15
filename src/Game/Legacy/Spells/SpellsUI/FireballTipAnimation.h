/*
 * Describes a hand hint as data and declares the component that plays it. Each block says where
 * the hand goes, how it turns, how long that takes and what starts beside it. Enabling the
 * component starts the first block from the initial state, and each looped pass returns to that
 * state.
 */
#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Curve.h"
#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Element;
}

namespace legacy {

// Whether a block's amount counts from the hand's current value or is itself the target.
enum class ChangeType { Add = 0, Set = 1 };
ENGINE_ENUM(ChangeType, Add, Set)

enum class SubAnimations {
    None = 0,
    // Scales `circleTap` and leaves its alpha alone.
    TapAnimation = 1,
    // Fades `circle`, which is a separate link from `circleTap`.
    TapAnimationAlpha = 2,
    ArrowAnimation = 3,
    // Takes no time: hand, scale and alphas are back at their start before the block's move
    // begins.
    SetInitial = 4
};
ENGINE_ENUM(SubAnimations, None, TapAnimation, TapAnimationAlpha, ArrowAnimation, SetInitial)

/// One move of the hand, and what starts beside it.
struct AnimationBlock {
    engine::Vec2 GetTargetPosition(engine::Vec2 current) const;
    float GetTargetAngle(float current) const;

    std::string title;
    ChangeType rotateType = ChangeType::Add;
    // In degrees, about the z axis.
    float angle = 0;
    ChangeType moveType = ChangeType::Add;
    engine::Vec2 move;
    float duration = 0;  // seconds of game time
    // Starts with the block but is not waited for; `duration` alone decides when the next block
    // begins.
    SubAnimations subAnimation = SubAnimations::None;

    ENGINE_FIELDS(AnimationBlock, title, rotateType, angle, moveType, move, duration, subAnimation)
};

/// A hand that shows how to throw a fireball, whenever its object is switched on.
class FireballTipAnimation final : public engine::Component {
public:
    // Starts again from the first block if a run is under way.
    void StartAnimation();
    // Leaves the hand where it is; the next start resets it.
    void StopAnimation() { _animation.Stop(); }

private:
    void WhenEnabled() override { StartAnimation(); }
    void SetInitialState();
    void PlaceHand(engine::Vec2 position, float angle);
    float HandAngle() const;
    engine::Routine Animation();
    engine::Routine LerpTo(engine::Vec2 position, float angle, float duration);
    engine::Routine SubAnimationRoutine(SubAnimations subAnimation);
    engine::Routine CircleScale();
    /// Ends on the alpha that it began with.
    engine::Routine AnimateAlpha(engine::Ref<ui::Element> graphic, float duration, float from, float to,
                                 engine::Curve curve);

    // Read at the end of a pass, so clearing it lets the current pass finish.
    bool loop = true;
    engine::Ref<engine::RectTransform> hand;
    engine::Ref<engine::RectTransform> circleTap;
    engine::Ref<ui::Element> arrow;
    engine::Ref<ui::Element> circle;
    // Each curve takes the share of time gone, from 0 up to 1, and gives the blend between its
    // From and To values.
    engine::Curve arrowAlphaCurve;
    float arrowAlphaDuration = 0;
    float arrowAlphaFrom = 0;
    float arrowAlphaTo = 0;
    engine::Curve circleScaleCurve;
    float circleScaleDuration = 0;
    float circleScaleFrom = 0;
    float circleScaleTo = 0;
    engine::Curve circleAlphaCurve;
    float circleAlphaDuration = 0;
    float circleAlphaFrom = 0;
    float circleAlphaTo = 0;
    std::vector<AnimationBlock> animationBlocks;
    // Each pass starts from this angle, and an Add in the first block counts from it.
    float initAngle = 0;
    // The circle has a resting alpha of its own, while the arrow rests at `arrowAlphaFrom`.
    float initCircleAlpha = 0;
    engine::Vec2 moveFrom;
    engine::RoutineHandle _animation;

    ENGINE_FIELDS(FireballTipAnimation, loop, hand, circleTap, arrow, circle, arrowAlphaCurve,
                  arrowAlphaDuration, arrowAlphaFrom, arrowAlphaTo, circleScaleCurve, circleScaleDuration,
                  circleScaleFrom, circleScaleTo, circleAlphaCurve, circleAlphaDuration, circleAlphaFrom,
                  circleAlphaTo, animationBlocks, initAngle, initCircleAlpha, moveFrom)
};

}  // namespace legacy
