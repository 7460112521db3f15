/*
 * Plays the burst for a collected reward. Both overloads end in one routine, which can wait for
 * the end of the frame, then starts the shared emitters and animations, and last the icon emitter
 * if it was given a sprite.
 */
#include "Game/Quests/DailyQuests/CollectResourceParticles.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Animation.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace quests {

ENGINE_REGISTER(CollectResourceParticles, &CollectResourceParticles::PlayWithoutResource, &CollectResourceParticles::TestPlayCollectAnimation)

void CollectResourceParticles::PlayCollectAnimation(const rewards::RewardPtr& reward, bool waitFrame) {
    // The sprite is looked up before any wait, so the routine carries only the sprite and not the
    // reward.
    PlayCollectAnimation(rewards::Reward::GetRewardMaterialForParticles(reward, *rewardsImageConfig), waitFrame);
}

void CollectResourceParticles::PlayCollectAnimation(engine::Sprite materialForParticles, bool waitFrame) {
    Start(Play(std::move(materialForParticles), waitFrame));
}

engine::Routine CollectResourceParticles::Play(engine::Sprite icon, bool waitFrame) {
    if (waitFrame) {
        co_await engine::EndOfFrame{};
    }
    PlayWithoutResource();
    if (icon) {
        // One emitter serves every burst, so its sprite is replaced just before it plays. Without
        // a sprite it stays still, since it would otherwise spray the icon of an earlier reward.
        particlesWithIcon->Settings().sprite = icon;
        particlesWithIcon->Play();
    }
}

void CollectResourceParticles::PlayWithoutResource() {
    for (const engine::Ref<engine::ParticleEmitter>& particles : collectParticles) {
        particles->Play();
    }
    for (const engine::Ref<ui::Animation>& animator : animators) {
        animator->Play();
    }
}

void CollectResourceParticles::TestPlayCollectAnimation() {
    PlayCollectAnimation(std::make_shared<rewards::CurrencyReward>(boot::CurrencyType::Soft, 100), false);
}

void CollectResourceParticles::GetAllChildrenParticles() {
    // Replaces the whole list, so emitters that were added by hand from elsewhere are dropped.
    collectParticles = Owner().GetAllInChildren<engine::ParticleEmitter>();
}

}  // namespace quests
