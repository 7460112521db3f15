/*
 * Both overloads of PlayCollectAnimation end in Play, either at once or through a routine that
 * first waits for the end of the frame. Play starts the common particles and animators, then adds
 * the one system that carries the reward's picture.
 */
#include "Game/Quests/View/Components/CollectResourceParticles.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/UiParticleSystem.h"
#include "Engine/Ui/Animation.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/RewardFactory.h"

namespace quests {

ENGINE_REGISTER(CollectResourceParticles, &CollectResourceParticles::TestPlayCollectAnimation)

void CollectResourceParticles::PlayCollectAnimation(const rewards::RewardPtr& reward, bool waitFrame) {
    PlayCollectAnimation(rewards::Reward::GetRewardMaterialForParticles(reward, *rewardsImageConfig),
                         waitFrame);
}

void CollectResourceParticles::PlayCollectAnimation(engine::Sprite materialForParticles, bool waitFrame) {
    if (waitFrame) {
        // The routine takes the sprite by value and so owns a copy, which it needs because this
        // parameter is gone by the time the frame ends.
        Start(PlayAtFrameEnd(materialForParticles));
    } else {
        Play(materialForParticles);
    }
}

void CollectResourceParticles::PlayWithoutResource() {
    for (const auto& particles : collectParticles) {
        particles->Play();
    }
    for (const auto& animator : animators) {
        animator->Play();
    }
}

void CollectResourceParticles::TestPlayCollectAnimation() {
    PlayCollectAnimation(rewards::RewardFactory().CreateCurrencyReward(boot::CurrencyType::Soft, 100), false);
}

void CollectResourceParticles::GetAllChildrenParticles() {
    // Replaces the whole list, so entries put in by hand are lost.
    collectParticles = Owner().GetAllInChildren<engine::UiParticleSystem>();
}

void CollectResourceParticles::Play(const engine::Sprite& materialForParticles) {
    PlayWithoutResource();
    // With an empty picture the icon system is not started here and keeps its former sprite, while
    // the rest of the burst still plays.
    if (materialForParticles) {
        particlesWithIcon->Settings().sprite = materialForParticles;
        particlesWithIcon->Play();
    }
}

engine::Routine CollectResourceParticles::PlayAtFrameEnd(engine::Sprite materialForParticles) {
    co_await engine::EndOfFrame{};
    Play(materialForParticles);
}

}  // namespace quests
