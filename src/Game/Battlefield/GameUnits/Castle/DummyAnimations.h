#pragma once

#include "Engine/Animation/Animator.h"
#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"

namespace battlefield {

/// Passes the castle's events on to any state machine, as triggers.
class DummyAnimations final : public CastleAnimationElement {
public:
    void OnWin() override { animator->SetTrigger("Win"); }
    void OnLose() override { animator->SetTrigger("Lose"); }
    void OnTakeDamage() override { animator->SetTrigger("TakeDamage"); }
    void OnBonusGrade() override { animator->SetTrigger("BonusGrade"); }

private:
    engine::Ref<engine::Animator> animator;

    ENGINE_FIELDS(DummyAnimations, animator)
};

}  // namespace battlefield
