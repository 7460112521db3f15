#pragma once

#include "Game/Flow/UIScripts/Navigation/TabNotification.h"

namespace hero {
class TowerProgressionView;
}  // namespace hero
namespace ui {
class Control;
}  // namespace ui

namespace flow {

/// Counts the tower upgrades that the player can afford, while their tab is open.
class TowerTabNotification final : public TabNotification {
public:
    void UpdateCount();

private:
    void WhenEnabled() override;
    void FirstUpdate() override { UpdateCount(); }
    void WhenDisabled() override { UpdateCount(); }

    engine::Ref<hero::TowerProgressionView> towerProgressionView;
    engine::Ref<ui::Control> selectable;

    ENGINE_FIELDS(TowerTabNotification, towerProgressionView, selectable)
};

}  // namespace flow
