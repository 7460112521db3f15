/*
 * Plays a collect burst at the place of each reward, then waits briefly and calls back. The stored
 * routine handle serves as the lock that turns away a second batch.
 */
#include "Game/Rewards/Widgets/LadderRewardsParticles.h"

#include "Engine/Assets/Register.h"
#include "Game/Quests/View/Components/CollectResourceParticles.h"

namespace rewards {

ENGINE_REGISTER(LadderRewardsParticles)

std::optional<engine::RoutineHandle> LadderRewardsParticles::CollectRewards(
    Items rewardItems, std::function<void()> endAnimationCallback) {
    if (_collectRoutine.IsRunning()) {
        return std::nullopt;
    }
    _collectRoutine = Start(Burst(std::move(rewardItems), std::move(endAnimationCallback)));
    return _collectRoutine;
}

engine::Routine LadderRewardsParticles::Burst(Items rewardItems, std::function<void()> endAnimationCallback) {
    for (const auto& [place, reward] : rewardItems) {
        const auto particles = collectResourceParticlesPrefab.Instantiate(place->Owner());
        particles->PlayCollectAnimation(reward, true);
        // The bursts outlive the wait: by default the callback comes after 0.3 seconds, and they
        // go after 2.
        particles->Owner().DestroyAfter(particlesDestroyDelay);
    }
    co_await engine::Seconds(waitParticlesDuration);
    // Cleared before the callback, so that the callback can itself start the next batch.
    _collectRoutine = {};
    if (endAnimationCallback) {
        endAnimationCallback();
    }
}

}  // namespace rewards
