#pragma once

#include <memory>
#include <string>

#include "Engine/Scene/Component.h"

namespace engine {
class SceneLoad;
}

namespace store {

class AdPlacementsConfig;

/// The consolation chest that a game-over window offers to a player on a losing streak.
class SupportChestController final : public engine::Component {
public:
    /// Tells whether the chest is on offer. While no advertisement is loaded, the button is left as it is.
    bool TryShowSupportChestButton();
    /// The button's handler: asks for the lost match's rewarded advertisement.
    void OnTap();
    /// For a rewarded advertisement: adds the chest to the stored match result and leaves for the main
    /// screens.
    void OnAdvertisingComplete(bool success, const std::string& message);

private:
    engine::Routine ApplyAdRewardRoutine();
    void ProcessAdResult();

    engine::Ref<engine::SceneObject> supportChestView;
    /// Names the lost match's placement.
    engine::Ref<AdPlacementsConfig> adPlacementsConfig;
    bool disableSupportChest = false;
    std::shared_ptr<engine::SceneLoad> _loadingOperation;

    ENGINE_FIELDS(SupportChestController, supportChestView, adPlacementsConfig, disableSupportChest)
};

}  // namespace store
