#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"

namespace boot {
class StageConfig;
}  // namespace boot
namespace rewards {
class ChestReward;
}  // namespace rewards
namespace ui {
class Slider;
}  // namespace ui

namespace flow {

class StageChestView;

/// Shows a stage's best grade and fills its chests.
class StageChestsController final : public engine::Component {
public:
    void Refresh(const boot::StageConfig& stage);

    /// A new draw of the chest's contents; an empty chest when the table has no row for it.
    static std::shared_ptr<rewards::ChestReward> GetStageReward(const boot::StageConfig& stage,
                                                                int chestIndex);

private:
    std::vector<engine::Ref<StageChestView>> views;  // by chest index
    engine::Ref<ui::Slider> slider;

    ENGINE_FIELDS(StageChestsController, views, slider)
};

}  // namespace flow
