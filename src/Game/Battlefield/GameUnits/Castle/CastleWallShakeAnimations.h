#pragma once

#include "Game/Battlefield/GameUnits/Castle/CastleAnimations.h"

namespace battlefield {

/// Shakes the wall at every hit, less and less.
class CastleWallShakeAnimations final : public CastleAnimationElement {
public:
    void OnTakeDamage() override;

private:
    void WhenCreated() override;
    engine::Routine Shake();

    engine::Ref<engine::Transform> shakeObjectTransform;
    float shakeDuration = 0.3f;
    float startAmplitude = 0.2f;
    float smoothFactor = 0.8f;      // the weight of each frame's new offset against the last
    engine::Vec3 _defaultPosition;  // local, as the level view may be moved to fit the screen
    engine::RoutineHandle _shaking;

    ENGINE_FIELDS(CastleWallShakeAnimations, shakeObjectTransform, shakeDuration, startAmplitude,
                  smoothFactor)
};

}  // namespace battlefield
