/*
 * Animates a reward's count from one number to another. Initialization stores the range, and the
 * start call launches a routine that, for each step, writes the number, emits particles and waits
 * for a jump of the scale to end.
 */
#include "Game/Rewards/Items/RewardItemForQuestStepper.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"

namespace rewards {

ENGINE_REGISTER(RewardItemForQuestStepper, &RewardItemForQuestStepper::StartFromToAnimation,
                &RewardItemForQuestStepper::TestEmit)

void RewardItemForQuestStepper::Initialize(const RewardPtr& reward, int from, int to) {
    _from = from;
    _to = to;
    rewardItem->Initialize(reward, false);
}

void RewardItemForQuestStepper::StartFromToAnimation() {
    // Two counts running at once would both write the text and the scale, so the earlier one is
    // stopped first.
    _counting.Stop();
    _counting = Start(CountUp());
}

void RewardItemForQuestStepper::TestEmit() {
    addCountParticleSystem->Emit(emitCount);
}

engine::Routine RewardItemForQuestStepper::CountUp() {
    // A step duration of 0 gives no steps, so the count goes straight to its target without a
    // division by zero.
    const int steps = stepDuration > 0 ? engine::RoundToInt(duration / stepDuration) : 0;
    for (int step = 1; step <= steps; ++step) {
        // The increment is a whole number: from 0 to 25 in 10 steps it adds 2 at a time and
        // reaches 20.
        count->SetText(engine::Format(countFormat, _from + step * ((_to - _from) / steps)));
        addCountParticleSystem->Emit(emitCount);
        co_await Jump();
    }
    // Sets the exact target, making up for what the integer division dropped.
    count->SetText(engine::Format(countFormat, _to));
}

engine::Routine RewardItemForQuestStepper::Jump() {
    for (float time = 0; time < stepDuration;) {
        // Time advances before the curve is read, so the last frame reaches or passes its end:
        // 0.04 second frames in a 0.1 second step give 0.4, 0.8 and 1.2.
        time += engine::Time::Delta();
        GetTransform().SetLocalScale(
            engine::Lerp(scaleFrom, scaleTo, animJumpCurve.Evaluate(time / stepDuration)));
        co_await engine::NextFrame{};
    }
}

}  // namespace rewards
