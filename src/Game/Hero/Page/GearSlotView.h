#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"

namespace common {
class AbstractSwitcher;
}

namespace rewards {
class AbstractRareSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

struct Gear;
class GearGemsCounterView;

/// One piece on the hero page, in the frame of its rarest gem. A tap opens its upgrade view.
class GearSlotView final : public engine::Component {
public:
    boot::GearType GearType() const { return gearType; }
    void Refresh(const Gear& gear);
    void Tap();

private:
    engine::Ref<ui::Image> gearArtField;
    engine::Ref<ui::Text> levelTextField;
    engine::Ref<GearGemsCounterView> gemsCounterView;
    engine::Ref<common::AbstractSwitcher> notificationIcon;
    std::vector<engine::Ref<rewards::AbstractRareSwitcher>> rareSwitchers;
    boot::GearType gearType{};
    bool _hasGear = false;

    ENGINE_FIELDS(GearSlotView, gearArtField, levelTextField, gemsCounterView, notificationIcon,
                  rareSwitchers, gearType)
};

}  // namespace hero
