/*
 * Declares the component through which the log's view sets its animator for the fall, the roll and
 * the stop.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace casting {

/// Drives the log's state machine.
class SpikyLogAnimator final : public engine::Component {
public:
    // Passes the rolling speed to the animator.
    void Setup(float speed);
    void StartFallAnimation();
    void StartRollAnimation();
    void StopAnimations();

private:
    engine::Ref<engine::Animator> animator;

    ENGINE_FIELDS(SpikyLogAnimator, animator)
};

}  // namespace casting
