#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace battlefield {

/// One of the castle's reactions. It overrides the events that it answers.
class CastleAnimationElement : public engine::Component {
public:
    virtual void OnWin() {}
    virtual void OnLose() {}
    virtual void OnTakeDamage() {}
    virtual void OnBonusGrade() {}
    virtual void OnHeal() {}
};

/// Passes each event of the castle on to its reactions, in their order.
class CastleAnimations final : public engine::Component {
public:
    void DamageAnimation() { TellAll(&CastleAnimationElement::OnTakeDamage); }
    void BonusGradeAnimation() { TellAll(&CastleAnimationElement::OnBonusGrade); }
    void HealAnimation() { TellAll(&CastleAnimationElement::OnHeal); }
    void StartWinAnimation() { TellAll(&CastleAnimationElement::OnWin); }
    void StartLoseAnimation() { TellAll(&CastleAnimationElement::OnLose); }
    /// Every result but a win is a loss.
    void ResultAnimation(boot::MatchResult matchResult);

private:
    void TellAll(void (CastleAnimationElement::*event)());

    std::vector<engine::Ref<CastleAnimationElement>> animationElements;

    ENGINE_FIELDS(CastleAnimations, animationElements)
};

}  // namespace battlefield
