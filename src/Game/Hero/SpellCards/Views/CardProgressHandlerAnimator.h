#pragma once

#include "Engine/Animation/Curve.h"
#include "Game/Hero/SpellCards/Views/CardProgressHandler.h"

namespace engine {
class ParticleEmitter;
}

namespace hero {

/// Counts new shards into a card's bar, with a jump of its text and a few particles at each step.
class CardProgressHandlerAnimator final : public engine::Component {
public:
    void AnimateAdditionalShards(int fromShards, int toShards);
    void TestEmit();

private:
    void WhenEnabled() override { ScaleText(1); }
    engine::Routine AnimationAddShards(int fromShards, int toShards);
    void ShowShards(int shards);
    void ScaleText(float scale);

    engine::Ref<CardProgressHandler> cardProgressHandler;
    engine::Ref<ui::Text> progressFiled;
    float additionalShardsAnimationMaxDuration = 1;  // for the whole gain, however large
    float animJumpScaleOffset = 0.2f;
    engine::Curve animJumpCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    engine::Ref<engine::ParticleEmitter> addShardsParticleSystem;
    int emitCount = 4;
    engine::RoutineHandle _counting;

    ENGINE_FIELDS(CardProgressHandlerAnimator, cardProgressHandler, progressFiled,
                  additionalShardsAnimationMaxDuration, animJumpScaleOffset, animJumpCurve,
                  addShardsParticleSystem, emitCount)
};

}  // namespace hero
