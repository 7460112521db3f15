#pragma once

#include <memory>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"

namespace common {
class AbstractSwitcher;
}  // namespace common
namespace rewards {
class ChestReward;
class ChestView;
}  // namespace rewards
namespace ui {
class Image;
}  // namespace ui

namespace flow {

class StageChestImageCollection;

/// One of a stage's chests, which a tap collects once its grade has been reached.
class StageChestView final : public engine::Component {
public:
    void Setup(int stageNumber, std::shared_ptr<rewards::ChestReward> chestReward, boot::ChestViewState state,
               int index);
    void RefreshState(boot::ChestViewState state);
    void RefreshIcon();

    void OnTap();

private:
    using Switchers = std::vector<engine::Ref<common::AbstractSwitcher>>;

    /// Takes what it needs along, as the view may be given another stage meanwhile.
    engine::Routine Collect(int stageNumber, std::shared_ptr<rewards::ChestReward> chestReward);

    engine::Ref<StageChestImageCollection> chestImageCollection;
    engine::Ref<ui::Image> imageField;
    engine::Ref<rewards::ChestView> chestView;
    Switchers isLockedSwitchers;
    Switchers canCollectSwitchers;
    Switchers collectedSwitchers;
    std::shared_ptr<rewards::ChestReward> _chestReward;
    boot::ChestViewState _chestViewState = boot::ChestViewState::Locked;
    int _index = 0;
    int _stageNumber = 0;
    engine::RoutineHandle _collecting;

    ENGINE_FIELDS(StageChestView, chestImageCollection, imageField, chestView, isLockedSwitchers,
                  canCollectSwitchers, collectedSwitchers)
};

}  // namespace flow
