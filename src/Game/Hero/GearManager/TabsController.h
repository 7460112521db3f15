#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Hero/GearSystem/Gear.h"

namespace hero {

class GearManagerView;
class GearTabView;

/// The gear manager's row of tabs, one for each piece.
class TabsController final : public engine::Component {
public:
    /// The tabs take the pieces in order.
    void Initialize(const std::vector<Gear>& gears);
    void SelectTab(boot::GearType type);
    void Refresh();

private:
    engine::Ref<GearManagerView> gearManagerView;
    std::vector<engine::Ref<GearTabView>> tabs;

    ENGINE_FIELDS(TabsController, gearManagerView, tabs)
};

}  // namespace hero
