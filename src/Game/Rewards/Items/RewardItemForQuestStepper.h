/*
 * Declares a component that wraps a reward item and makes its count climb. The range has to be set
 * before the animation starts, and the timing, scale and particle settings are registered as
 * fields.
 */
#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Rewards/Items/RewardItem.h"

namespace engine {
class ParticleEmitter;
}

namespace rewards {

/// A reward item whose count climbs in steps, each with a jump and a few particles.
class RewardItemForQuestStepper final : public engine::Component {
public:
    void Initialize(const RewardPtr& reward, int from, int to);
    // Starts from the stored range again on each call, cutting off a count that is still running.
    void StartFromToAnimation();
    void TestEmit();

private:
    engine::Routine CountUp();
    engine::Routine Jump();

    engine::Ref<RewardItem> rewardItem;
    engine::Ref<ui::Text> count;
    std::string countFormat = "x{0}";
    float duration = 1;
    // Together with `duration` this sets the number of steps: 1 / 0.1 gives 10.
    float stepDuration = 0.1f;
    float scaleFrom = 1;
    float scaleTo = 1.07f;
    engine::Ref<engine::ParticleEmitter> addCountParticleSystem;
    // Emitted once per step, so 10 steps emit 40.
    int emitCount = 4;
    // 0 on the curve stands for `scaleFrom` and 1 for `scaleTo`.
    engine::Curve animJumpCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    int _from = 0;
    int _to = 0;
    engine::RoutineHandle _counting;

    ENGINE_FIELDS(RewardItemForQuestStepper, rewardItem, count, countFormat, duration, stepDuration,
                  scaleFrom, scaleTo, addCountParticleSystem, emitCount, animJumpCurve)
};

}  // namespace rewards
