#pragma once

#include <functional>
#include <optional>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Rewards/Variations/Reward.h"

namespace quests {
class CollectResourceParticles;
}

namespace rewards {

/// Plays a collect burst from each reward item of a ladder's row, before the rewards are granted.
class LadderRewardsParticles final : public engine::Component {
public:
    using Items = std::vector<std::pair<engine::Ref<engine::Transform>, RewardPtr>>;

    /// While a burst runs, this gives nothing, starts nothing and never calls back.
    std::optional<engine::RoutineHandle> CollectRewards(Items rewardItems,
                                                        std::function<void()> endAnimationCallback);

private:
    engine::Routine Burst(Items rewardItems, std::function<void()> endAnimationCallback);

    engine::Template<quests::CollectResourceParticles> collectResourceParticlesPrefab;
    float particlesDestroyDelay = 2;
    float waitParticlesDuration = 0.3f;
    engine::RoutineHandle _collectRoutine;

    ENGINE_FIELDS(LadderRewardsParticles, collectResourceParticlesPrefab, particlesDestroyDelay,
                  waitParticlesDuration)
};

}  // namespace rewards
