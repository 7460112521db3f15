#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace battlefield {

class AccumulatingChangesAnimation;

/// One part of a flash, driven by its progress from 0 to 1.
class ColorAnimator : public engine::Component {
public:
    virtual void UpdateView(float animationProgress01) = 0;
};

/// Flashes the castle. A new hit restarts the flash from the colours that are showing.
class CastleDamageAnimatorController final : public engine::Component {
public:
    void StartDamageAnimation();

private:
    void WhenCreated() override;
    void UpdateView(float progress);

    std::vector<engine::Ref<ColorAnimator>> damageColorAnimators;
    float changeAnimationDuration = 0.3f;
    std::shared_ptr<AccumulatingChangesAnimation> _healthAnimation;

    ENGINE_FIELDS(CastleDamageAnimatorController, damageColorAnimators, changeAnimationDuration)
};

}  // namespace battlefield
