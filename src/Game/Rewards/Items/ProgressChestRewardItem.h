#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Rewards/Variations/ChestReward.h"

namespace ui {
class Text;
}

namespace rewards {

class ChestView;

/// A chest on a ladder, which glows when it can be collected.
class ProgressChestRewardItem final : public engine::Component {
public:
    void Initialize(const std::shared_ptr<ChestReward>& chest, bool isGlowed);

private:
    engine::Ref<RewardImagesConfig> rewardImagesConfig;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<ui::Text> count;
    std::string countFormat = "x{0}";
    engine::Ref<ChestView> _spawnedChestView;
    std::shared_ptr<ChestReward> _lastReward;

    ENGINE_FIELDS(ProgressChestRewardItem, rewardImagesConfig, container, count, countFormat)
};

}  // namespace rewards
