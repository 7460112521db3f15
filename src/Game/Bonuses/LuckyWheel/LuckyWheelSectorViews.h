// What the wheel and its popup need of the view of a sector.
#pragma once

#include "Engine/Scene/Component.h"

namespace bonuses {

struct LuckyWheelBonusData;

class AbstractLuckyWheelSectorView : public engine::Component {
public:
    /// In degrees, counter-clockwise from the top.
    void SetSectorAngle(float angle) { rotateTransform->SetLocalEuler({0, 0, angle}); }
    virtual void SetCollectedView() = 0;

private:
    engine::Ref<engine::RectTransform> rotateTransform;

    ENGINE_FIELDS(AbstractLuckyWheelSectorView, rotateTransform)
};

/// A sector that shows a prize.
class AbstractLuckyWheelBonusSectorView : public AbstractLuckyWheelSectorView {
public:
    virtual void Initialize(const LuckyWheelBonusData& bonusData) = 0;
    /// Celebrates the win; the routine lasts as long as that takes.
    virtual engine::RoutineHandle OnCollectedAnimation() { return {}; }
};

}  // namespace bonuses
