#pragma once

#include "Game/Battlefield/GameUnits/UnitBehaviour.h"

namespace engine {
class Animator;
}

namespace battlefield {

class AnimatorMovementSpeedProvider;
class DamageColorMeshAnimator;
class UnitSizer;

/// Plays the animation of each state of a unit. A larger unit moves more slowly; one without an animator
/// plays nothing.
class UnitAnimator final : public engine::Component {
public:
    /// Unless forced, does nothing when that state was the last one launched.
    void LaunchStateAnimation(UnitState state, bool forceUpdate = false);
    /// Feeds the measured walking speed to the animation.
    void UpdateState();
    void SetSpeedModifier(float modifier);

    bool IsFrozen() const { return PlaybackSpeed() == 0; }
    /// Seconds from the start of a strike to its blow, at the present playback speed: endless while frozen.
    float AttackHitAnimationDelay() const { return attackHitAnimationDelay / PlaybackSpeed(); }

    void Debug_MultMoveAnimationModifier(float factor);

private:
    void WhenCreated() override;

    float PlaybackSpeed() const;
    void ApplyMoveAnimationSpeed();

    engine::OptionalRef<engine::Animator> animator;
    engine::Ref<AnimatorMovementSpeedProvider> speedProvider;
    engine::Ref<UnitSizer> unitSizer;
    bool needMeshColorAnimation = false;
    engine::OptionalRef<DamageColorMeshAnimator> damageColorMeshAnimator;
    float attackHitAnimationDelay = 0;
    float defaultAnimatorSpeed = 1;
    float moveAnimationSpeed = 1;
    bool _hasSpeed = false;
    UnitState _currentState = UnitState::Disabled;

    ENGINE_FIELDS(UnitAnimator, animator, speedProvider, unitSizer, needMeshColorAnimation,
                  damageColorMeshAnimator, attackHitAnimationDelay, defaultAnimatorSpeed, moveAnimationSpeed)
};

}  // namespace battlefield
