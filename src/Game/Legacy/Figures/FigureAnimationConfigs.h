// How the board game's figures move and strike. Durations and delays are seconds.
#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Template.h"

namespace legacy {

/// A figure that glides along a line.
class GlidingAnimationConfig : public engine::Asset {
public:
    // Both speeds are zero until the asset sets them.
    float minSpeed = 0;
    float maxSpeed = 0;
    engine::Curve moveCurve;

    // Bishop and rook add no fields of their own, so this list covers them too.
    ENGINE_FIELDS(GlidingAnimationConfig, minSpeed, maxSpeed, moveCurve)
};

// A type of its own, though equal in content to the rook's, lets the two figures be registered and
// tuned apart.
class BishopAnimationConfig final : public GlidingAnimationConfig {};
class RookAnimationConfig final : public GlidingAnimationConfig {};

// Stands outside the gliding base: it has a single speed and no curve, but separate timings for
// near and far attacks.
class QueenAnimationConfig final : public engine::Asset {
public:
    float rotationAnimationDuration = 0.2f;
    float moveSpeed = 0;
    // Near and far attacks each have a delay at the start and one before the move; by default only
    // the second takes time.
    float nearStartDelayAttack = 0;
    float moveDelayAfterNearAttack = 0.5f;
    float farStartDelayAttack = 0;
    float moveDelayAfterFarAttack = 0.5f;
    float farAttackEffectDuration = 0.5f;
    float farAttackCastDuration = 0.5f;

    ENGINE_FIELDS(QueenAnimationConfig, rotationAnimationDuration, moveSpeed, nearStartDelayAttack,
                  moveDelayAfterNearAttack, farStartDelayAttack, moveDelayAfterFarAttack,
                  farAttackEffectDuration, farAttackCastDuration)
};

// Besides holding values, this config works out a speed, so callers need not combine the speed and
// cell limits themselves.
class PawnDogAnimationConfig final : public engine::Asset {
public:
    /// The longer the move, the faster, up to the longer of the two cell counts.
    float GetSpeed(float moveDistance, float cellSize) const;

    // While both speeds are equal, as by default, the distance makes no difference.
    float minMoveSpeed = 7;
    float maxMoveSpeed = 7;
    // The counts may stand in either order: 4 and 1 give the same limit as 1 and 4.
    int minCellCount = 1;
    int maxCellCount = 1;
    bool needNearAttack = false;
    float nearAttackAnimationWait = 0;
    float nearHitDelay = 0.3f;
    float nearHitKillDelay = 0.3f;
    // May be left empty, as may the other effect templates below.
    engine::OptionalTemplate<> nearHitEffectPrefab;
    float fullAttackDuration = 2;
    float rotationAnimationDurationAfterAttack = 0.4f;
    float rotationAnimationDurationAfterMove = 0.4f;
    engine::Curve moveCurve;
    engine::Curve rotationCurve;
    float standInTime = 0.2f;
    float runTime = 0.8f;
    float jumpPositionT = 0.7f;  // a "T" is a fraction of the move
    float jumpToOffset = -0.3f;
    engine::Curve moveBeforeJumpCurve;
    engine::Curve moveAfterJumpCurve;
    // By default later than `jumpPositionT`: 0.8 of the move against 0.7.
    float jumpEffectT = 0.8f;
    engine::OptionalTemplate<> jumpEffectPrefab;
    float hitEffectT = 0.3f;
    engine::OptionalTemplate<> hitEffectPrefab;
    float effectsDestroyDelay = 1;

    ENGINE_FIELDS(PawnDogAnimationConfig, minMoveSpeed, maxMoveSpeed, minCellCount, maxCellCount,
                  needNearAttack, nearAttackAnimationWait, nearHitDelay, nearHitKillDelay,
                  nearHitEffectPrefab, fullAttackDuration, rotationAnimationDurationAfterAttack,
                  rotationAnimationDurationAfterMove, moveCurve, rotationCurve, standInTime, runTime,
                  jumpPositionT, jumpToOffset, moveBeforeJumpCurve, moveAfterJumpCurve, jumpEffectT,
                  jumpEffectPrefab, hitEffectT, hitEffectPrefab, effectsDestroyDelay)
};

}  // namespace legacy
