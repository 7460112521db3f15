#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Hero/GearManager/IGemManager.h"

namespace hero {

struct Gear;
class GearGemSlotView;

/// The gem slots of a piece. Those that can take the selected gem light up.
class GearSlotsListView final : public engine::Component {
public:
    void Initialize(engine::Ref<IGemManager> manager);
    void Refresh(const Gear& gear);

private:
    std::vector<engine::Ref<GearGemSlotView>> detailsListItemView;  // by slot index
    engine::Ref<IGemManager> _manager;

    ENGINE_FIELDS(GearSlotsListView, detailsListItemView)
};

}  // namespace hero
