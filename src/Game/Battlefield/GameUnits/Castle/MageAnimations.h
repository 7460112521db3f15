#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"

namespace battlefield {

/// Has the mage cheer or slump when the match ends.
class MageAnimations final : public CastleAnimationElement {
public:
    void OnWin() override { SetResult(true); }
    void OnLose() override { SetResult(false); }

private:
    void SetResult(bool hasWon);

    engine::Ref<engine::Animator> animator;

    ENGINE_FIELDS(MageAnimations, animator)
};

}  // namespace battlefield
