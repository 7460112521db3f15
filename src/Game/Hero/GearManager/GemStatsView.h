#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Hero/GearManager/IGemManager.h"

namespace common {
class AbstractSwitcher;
}

namespace hero {

struct Gear;
class GearSlotsListView;
class GemBagView;
class GemInfoPanel;

/// The gear manager's gem view: a piece's slots, what the selected gem does, and the bag.
class GemStatsView final : public engine::Component {
public:
    void Initialize(engine::Ref<IGemManager> manager);
    void Refresh(const Gear& gear);
    /// Also lights the slots that can take it.
    void SelectGem(const Gem& gem);
    void Unselect(const Gem& gem);
    void FocusOnGem(const Gem& gem);
    void EnableTaps(bool isEnabled);
    void ShowView() { SetShown(true); }
    void HideView() { SetShown(false); }

private:
    void SetShown(bool isShown);

    engine::Ref<GearSlotsListView> slotsView;
    engine::Ref<GemInfoPanel> gemInfoPanel;
    engine::Ref<GemBagView> bagView;
    engine::Ref<common::AbstractSwitcher> notificationIcon;
    engine::Ref<engine::SceneObject> tabHighlight;
    engine::Ref<IGemManager> _gemManager;

    ENGINE_FIELDS(GemStatsView, slotsView, gemInfoPanel, bagView, notificationIcon, tabHighlight)
};

}  // namespace hero
