#pragma once

#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"

namespace battlefield {

/// Shows nothing, but tells whether a stun that looks like this also freezes the unit's animation.
class AnimationAffectedEffectView final : public EffectVFXElement {
public:
    bool IsAffectedAnimation() const { return isAffectedAnimation; }

    void StartView(engine::Ref<EffectsViewContainer>) override {}
    void StopView() override {}
    void ForceClear() override {}

private:
    bool isAffectedAnimation = false;

    ENGINE_FIELDS(AnimationAffectedEffectView, isAffectedAnimation)
};

}  // namespace battlefield
