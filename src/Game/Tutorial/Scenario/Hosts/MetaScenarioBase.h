/*
 * Gathers the views, services and controllers that the main screens' scenario hosts hand to their
 * steps, and answers for the host's id. Derived hosts add only how the steps are made.
 */
#pragma once

#include "Game/Tutorial/Scenario/ScenarioBase.h"

namespace flow {
// Only declared here and below, so the source file of a derived host includes the full
// definitions.
class UnlockHandler;
}

namespace rewards {
class ProgressService;
class RewardService;
}  // namespace rewards

namespace tutorial {

class DelayActionController;
class ForceResourcesActionController;
class MascotView;
class UIHardPointer;

/// What a scenario host of the main screens is linked to.
class MetaScenarioBase : public ScenarioBase {
public:
    boot::ScenarioId GetId() const override { return scenarioId; }

protected:
    engine::Ref<MascotView> mascotView;
    engine::Ref<UIHardPointer> uiHardPointer;
    engine::Ref<flow::UnlockHandler> unlockHandler;
    engine::Ref<rewards::ProgressService> progressService;
    engine::Ref<DelayActionController> delayActionController;
    engine::Ref<ForceResourcesActionController> forceResourcesActionController;
    engine::Ref<rewards::RewardService> rewardService;
    // Set per instance, so one host class can serve several scenarios; CoreTutorialScenario has a
    // fixed id instead.
    boot::ScenarioId scenarioId = boot::ScenarioId::Undefined;

    ENGINE_FIELDS(MetaScenarioBase, mascotView, uiHardPointer, unlockHandler, progressService,
                  delayActionController, forceResourcesActionController, rewardService, scenarioId)
};

}  // namespace tutorial
