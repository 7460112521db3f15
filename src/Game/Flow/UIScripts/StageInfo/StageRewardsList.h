#pragma once

#include "Engine/Scene/Component.h"

namespace boot {
class StageConfig;
}  // namespace boot
namespace hero {
class SpellCardService;
}  // namespace hero
namespace rewards {
class DropRewardCalculator;
class RewardsListView;
}  // namespace rewards

namespace flow {

/// Previews what a win on a stage pays; nothing for a stage without drops.
class StageRewardsList final : public engine::Component {
public:
    void SetUp(const boot::StageConfig& stageConfig);

private:
    engine::Ref<rewards::DropRewardCalculator> dropRewardCalculator;
    engine::Ref<rewards::RewardsListView> rewardsListView;
    engine::Ref<hero::SpellCardService> spellCardService;

    ENGINE_FIELDS(StageRewardsList, dropRewardCalculator, rewardsListView, spellCardService)
};

}  // namespace flow
