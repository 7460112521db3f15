#pragma once

#include "Game/Flow/UIScripts/Navigation/TabNotification.h"

namespace hero {
class TowerProgressionView;
}  // namespace hero
namespace ui {
class Control;
}  // namespace ui

namespace flow {

/// Counts the tower upgrades that the player can afford, once their tab is unlocked.
class TowerTabNotification final : public TabNotification {
public:
    void UpdateCount();

private:
    void WhenEnabled() override;
    void FirstUpdate() override;
    /// A tab that unlocks raises no refresh of the tower screen, so the badge looks again when it does.
    engine::Routine CountOnceUnlocked();
    void WhenDisabled() override { UpdateCount(); }

    engine::Ref<hero::TowerProgressionView> towerProgressionView;
    engine::Ref<ui::Control> selectable;

    ENGINE_FIELDS(TowerTabNotification, towerProgressionView, selectable)
};

}  // namespace flow
