#pragma once

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"
#include "Game/Rewards/Variations/Reward.h"

namespace engine {
class UiParticleSystem;
}

namespace ui {
class Animation;
}

namespace quests {

/// The burst with which any screen celebrates a collected reward.
class CollectResourceParticles final : public engine::Component {
public:
    /// With `waitFrame` it plays at the end of the frame, once the layout has settled.
    void PlayCollectAnimation(const rewards::RewardPtr& reward, bool waitFrame);
    /// The picture may be empty.
    void PlayCollectAnimation(engine::Sprite materialForParticles, bool waitFrame);
    void PlayWithoutResource();

    // For authors.
    void TestPlayCollectAnimation();
    void GetAllChildrenParticles();

private:
    void Play(const engine::Sprite& materialForParticles);
    engine::Routine PlayAtFrameEnd(engine::Sprite materialForParticles);

    engine::Ref<rewards::RewardImagesConfig> rewardsImageConfig;
    engine::Ref<engine::UiParticleSystem> particlesWithIcon;
    std::vector<engine::Ref<engine::UiParticleSystem>> collectParticles;
    std::vector<engine::Ref<ui::Animation>> animators;

    ENGINE_FIELDS(CollectResourceParticles, rewardsImageConfig, particlesWithIcon, collectParticles,
                  animators)
};

}  // namespace quests
