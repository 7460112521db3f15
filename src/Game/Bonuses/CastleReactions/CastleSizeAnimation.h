#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"

namespace bonuses {

/// Swells the castle for a moment at each bonus. A pulse that is cut short by the next leaves no trace.
class CastleSizeAnimation final : public battlefield::CastleAnimationElement {
public:
    void OnBonusGrade() override;
    void Debug_TriggerAnimation() { OnBonusGrade(); }

private:
    engine::Routine Pulse();

    float gradeDuration = 0.4f;
    engine::Vec3 gradeScale{1.1f};
    engine::Curve gradeAnimationCurve;
    engine::Ref<engine::Transform> transformToAnimate;
    engine::Vec3 _restScale;
    engine::RoutineHandle _pulse;

    ENGINE_FIELDS(CastleSizeAnimation, gradeDuration, gradeScale, gradeAnimationCurve, transformToAnimate)
};

}  // namespace bonuses
