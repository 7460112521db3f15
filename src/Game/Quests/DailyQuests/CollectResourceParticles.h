#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Rewards/Variations/Reward.h"

namespace engine {
class ParticleEmitter;
}

namespace ui {
class Animation;
}

namespace quests {

/// The burst of a collected reward: sparkles, and a spray of its icon if it has one for particles.
class CollectResourceParticles final : public engine::Component {
public:
    /// With `waitFrame` it plays at the end of this frame, once a new instance is laid out.
    void PlayCollectAnimation(const rewards::RewardPtr& reward, bool waitFrame);
    void PlayCollectAnimation(engine::Sprite materialForParticles, bool waitFrame);
    void PlayWithoutResource();

    /// For authoring: the burst of some gold, and a search for the sparkles below this object.
    void TestPlayCollectAnimation();
    void GetAllChildrenParticles();

private:
    engine::Routine Play(engine::Sprite icon, bool waitFrame);

    engine::Ref<rewards::RewardImagesConfig> rewardsImageConfig;
    engine::Ref<engine::ParticleEmitter> particlesWithIcon;
    std::vector<engine::Ref<engine::ParticleEmitter>> collectParticles;
    std::vector<engine::Ref<ui::Animation>> animators;

    ENGINE_FIELDS(CollectResourceParticles, rewardsImageConfig, particlesWithIcon, collectParticles, animators)
};

}  // namespace quests
