/*
 * Plays one configured scenario on the first update, unless the player's data already has it as
 * complete. The host with the same id is looked up in ScenarioService and launched; its completion
 * event leads to the id being marked and saved.
 */
#include "Game/Tutorial/Scenario/Hosts/MetaTutorialProcessor.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Tutorial/Scenario/ScenarioService.h"

namespace tutorial {

ENGINE_REGISTER(MetaTutorialProcessor)

void MetaTutorialProcessor::LaunchScenario() {
    engine::Guarded([this] {
        const engine::Ref<ScenarioBase> host =
            ScenarioService::Instance().Scenarios().ValueOr(scenarioConfig->scenarioId);
        if (!host) {
            throw engine::ArgumentOutOfRangeError("ScenarioId");
        }
        // Subscribed before the launch, so a scenario that ends during Launch is still recorded.
        host->OnComplete.Subscribe(this, &MetaTutorialProcessor::OnScenarioComplete);
        host->Launch(scenarioConfig);
    });
}

void MetaTutorialProcessor::OnScenarioComplete(engine::Ref<ScenarioBase> scenario) {
    engine::Guarded([&] {
        // Another scenario's completion is refused before the player's data is touched.
        if (scenario->GetId() != scenarioConfig->scenarioId) {
            throw engine::ArgumentOutOfRangeError("scenario");
        }
        boot::PlayerModel& player = boot::GameDataService::Instance().Player();
        player.MarkScenarioAsComplete(scenario->GetId(), true);
        Start(player.ApplyChanges());
    });
}

void MetaTutorialProcessor::FirstUpdate() {
    if (!boot::GameDataService::Instance().Player().IsScenarioComplete(scenarioConfig->scenarioId)) {
        LaunchScenario();
    }
}

}  // namespace tutorial
