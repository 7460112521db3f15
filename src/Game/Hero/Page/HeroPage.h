#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Container;
}

namespace hero {

class GearManagerView;
class GemMergerView;
class GemSlotSharedPool;
class HeroGearView;
class HeroInventoryView;

/// The page of the mage's equipment: his gear above, the bag below, and the two windows that open over them.
class HeroPage final : public engine::Component {
public:
    void Refresh();
    void RefreshMergeNotificationIcon();
    /// Shows a popup instead when nothing can be merged.
    void TryOpenMergeWindow();

private:
    void WhenCreated() override;
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Initialize();
    void SetContentShown(bool isShown);
    void CloseWindows();

    engine::Ref<GemSlotSharedPool> pool;
    engine::Ref<HeroGearView> heroGearView;
    engine::Ref<GearManagerView> gearManagerView;
    engine::Ref<HeroInventoryView> heroInventoryView;
    engine::Ref<ui::Container> pageUIView;
    engine::Ref<GemMergerView> gemMergerView;
    std::string popup;  // says that nothing can be merged
    engine::Ref<common::AbstractSwitcher> notificationIcon;

    ENGINE_FIELDS(HeroPage, pool, heroGearView, gearManagerView, heroInventoryView, pageUIView, gemMergerView,
                  popup, notificationIcon)
};

}  // namespace hero
