#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
}

namespace hero {

struct Gear;
class TabAnimator;
class TabsController;

/// The tab of one piece in the gear manager, with a badge while the piece can be upgraded.
class GearTabView final : public engine::Component {
public:
    boot::GearType GearType() const { return _gearType; }
    void SetGear(const Gear& gear);
    void Select();
    void Deselect();
    void Refresh();
    void OnTap();

private:
    engine::Ref<ui::Image> gearIconField;
    engine::Ref<TabAnimator> tabAnimator;
    engine::Ref<TabsController> tabsController;
    engine::Ref<common::AbstractSwitcher> notificationIcon;
    boot::GearType _gearType = boot::GearType::Undefined;

    ENGINE_FIELDS(GearTabView, gearIconField, tabAnimator, tabsController, notificationIcon)
};

}  // namespace hero
