#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Animator;
}

namespace common {

/// Sets a unit's "Win" or "Lose" when the match is won or lost. Any other result clears both.
class MatchResultUnitAnimator final : public engine::Component {
private:
    void WhenCreated() override;

    engine::Ref<engine::Animator> animator;

    ENGINE_FIELDS(MatchResultUnitAnimator, animator)
};

}  // namespace common
