/*
 * Plays a gain of shards as a routine that writes a rising count into the progress handler, frame
 * by frame. The handler's stored gold, universal shards and requirements are reused at each step,
 * so it must have been given a balance and refreshed below the top level beforehand.
 */
#include "Game/Hero/SpellCards/Views/CardProgressHandlerAnimator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Text.h"

namespace hero {

ENGINE_REGISTER(CardProgressHandlerAnimator, &CardProgressHandlerAnimator::TestEmit)

void CardProgressHandlerAnimator::AnimateAdditionalShards(int fromShards, int toShards) {
    // A new count replaces one still running, so that two routines do not write to the same bar.
    _counting.Stop();
    _counting = Start(AnimationAddShards(fromShards, toShards));
}

void CardProgressHandlerAnimator::TestEmit() {
    addShardsParticleSystem->Emit(emitCount);
}

engine::Routine CardProgressHandlerAnimator::AnimationAddShards(int fromShards, int toShards) {
    const float duration = additionalShardsAnimationMaxDuration;
    int shown = fromShards;
    for (float time = 0; time < duration && fromShards < toShards; time += engine::Time::Delta()) {
        // From 10 to 14 shards in 1 second, at 0.3 seconds steps is 1.2: one step is finished, 12
        // is shown and the curve is read at 0.2.
        const float steps = time / duration * static_cast<float>(toShards - fromShards);
        const int finishedSteps = engine::FloorToInt(steps);
        if (const int shards = fromShards + finishedSteps + 1; shards != shown) {
            ShowShards(shown = shards);
            addShardsParticleSystem->Emit(emitCount);
        }
        ScaleText(1 + animJumpScaleOffset *
                          engine::Clamp01(animJumpCurve.Evaluate(steps - static_cast<float>(finishedSteps))));
        co_await engine::NextFrame{};
    }
    // Also reached when the loop never ran, for no gain or a zero duration.
    ShowShards(toShards);
    ScaleText(1);
}

void CardProgressHandlerAnimator::ShowShards(int shards) {
    const CurrentViewBalance balance = cardProgressHandler->GetCurrentViewBalance();
    cardProgressHandler->SetBalance(balance.GoldBalance, shards, balance.UniversalShardsBalance);
    cardProgressHandler->Refresh(balance.RequiredShards, balance.RequiredGold, false);
}

void CardProgressHandlerAnimator::ScaleText(float scale) {
    progressFiled->GetTransform().SetLocalScale(scale);
}

}  // namespace hero
