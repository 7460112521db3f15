#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Hero/GearSystem/Gear.h"

namespace common {
class AbstractSwitcher;
}

namespace engine {
class ParticleEmitter;
}

namespace ui {
class Button;
}

namespace hero {

class GearParamsView;
class GearRequiredResourcesView;

/// The gear manager's upgrade view: a piece's numbers, the price of its next level and the button that buys
/// it.
class GearStatsView final : public engine::Component {
public:
    void Setup(const Gear& gear);
    /// Shows the same piece as it is now.
    void Refresh();
    void ShowView();
    void HideView() { SetShown(false); }
    /// The upgrade goes on even if this view is closed.
    void UpgradeTap();

    engine::Event<> GearUpgradedAction;

private:
    void SetShown(bool isShown);
    void UpgradeCompletion(bool success);

    engine::Ref<GearParamsView> gearParamsView;
    engine::Ref<GearRequiredResourcesView> gearRequiredResourcesView;
    engine::Ref<ui::Button> upgradeButton;
    engine::Ref<common::AbstractSwitcher> notificationIcon;
    std::vector<engine::Ref<engine::SceneObject>> objectsToShow;
    std::vector<engine::Ref<engine::ParticleEmitter>> upgradeParticles;
    common::ProtectedCoroutineLauncher _upgrade;
    std::optional<Gear> _gear;

    ENGINE_FIELDS(GearStatsView, gearParamsView, gearRequiredResourcesView, upgradeButton, notificationIcon,
                  objectsToShow, upgradeParticles)
};

}  // namespace hero
