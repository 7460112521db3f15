#pragma once

#include <vector>

#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace battlefield {

/// The marker on the enemy that the player has tapped.
class EnemyHandTargetView final : public engine::Component {
public:
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void SetShown(bool shown);

    engine::Ref<engine::SceneObject> view;
    std::vector<engine::Ref<common::AbstractSwitcher>> showHideSwitchers;

    ENGINE_FIELDS(EnemyHandTargetView, view, showHideSwitchers)
};

}  // namespace battlefield
