#pragma once

#include "Engine/Scene/Component.h"

namespace hero {

class GearStatsView;
class GemStatsView;

/// Switches the gear manager between its gem view and its upgrade view.
class GearTabsController final : public engine::Component {
public:
    void ShowGearView();
    void ShowGemView();
    void ResetViewState() { ShowGemView(); }

private:
    engine::Ref<GemStatsView> gemStatsView;
    engine::Ref<GearStatsView> gearStatsView;

    ENGINE_FIELDS(GearTabsController, gemStatsView, gearStatsView)
};

}  // namespace hero
