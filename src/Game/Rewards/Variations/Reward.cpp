/*
 * Holds the behaviour common to the kinds of reward: changing the count, recognising a scroll
 * chest, and fetching pictures in a way that lets a screen carry on when one fails.
 */
#include "Game/Rewards/Variations/Reward.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Math.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

void Reward::MultiplyCount(float multiplier) {
    Count = engine::RoundToInt(static_cast<float>(Count) * multiplier);
}

void Reward::AddCount(int count) {
    Count = engine::SaturatingAdd(Count, count);
}

// The emptiness test must precede the look at the first reward, because front on an empty vector
// is undefined.
bool Reward::IsChestScroll() const {
    const ChestReward* chest = As<ChestReward>();
    return chest && chest->ChestType == boot::ChestType::Scroll && !chest->Rewards.empty() &&
           chest->Rewards.front()->As<ScrollReward>();
}

engine::Sprite Reward::TryGetRewardSprite(const RewardPtr& reward, const RewardImagesConfig& images,
                                          const casting::SpellCollectionConfig& spells) {
    // A null reward counts as a failure here: Require raises it inside the guard.
    return engine::GuardedOr(
        {}, [&] { return engine::Require(reward, "reward").GetRewardSprite(images, spells); });
}

engine::Sprite Reward::GetRewardMaterialForParticles(const RewardPtr& reward,
                                                     const RewardImagesConfig& images) {
    // Unlike above, a null reward is an ordinary case and gives an empty sprite without a failure.
    return engine::GuardedOr({}, [&] { return reward ? reward->ParticleSprite(images) : engine::Sprite(); });
}

}  // namespace rewards
