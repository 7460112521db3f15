#pragma once

#include <queue>

#include "Engine/Scene/Component.h"

namespace boot {

class ContextScreenController;

/// Shows the consent screens one after another, once the player data has loaded.
class ContextScreenManager final : public engine::Component {
public:
    /// Raised when no screen is left, and also when one could not be shown.
    engine::Event<> OnRequestComplete;

private:
    void FirstUpdate() override;
    engine::Routine ShowWhenDataIsReady();
    void ShowNextScreen();
    void OnScreenComplete(const engine::Ref<ContextScreenController>& screen, bool allowed);

    engine::OptionalRef<ContextScreenController> iosContextScreenController;
    engine::OptionalRef<ContextScreenController> adNetworkContextScreenController;  // the one that is queued
    std::queue<engine::Ref<ContextScreenController>> _screens;

    ENGINE_FIELDS(ContextScreenManager, iosContextScreenController, adNetworkContextScreenController)
};

}  // namespace boot
