/*
 * Turns step configurations into the steps that the main screens can play, handing each kind the
 * services it needs. Initialize gives CreateAction to BuildActions and installs the result;
 * CreateAction calls itself for a step nested in a pointer step.
 */
#include "Game/Tutorial/Scenario/Hosts/MetaTutorialScenario.h"

#include "Engine/Assets/Register.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Actions/DelayAction.h"
#include "Game/Tutorial/Scenario/Actions/ForceResourcesActions.h"
#include "Game/Tutorial/Scenario/Actions/ProgressActions.h"
#include "Game/Tutorial/Scenario/Actions/UIElementHardPointerAction.h"
#include "Game/Tutorial/Scenario/Actions/UnlockAction.h"
#include "Game/Tutorial/Scenario/Actions/WaitingActions.h"
#include "Game/Tutorial/Scenario/Hosts/ActionBuilder.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

namespace tutorial {

ENGINE_REGISTER(MetaTutorialScenario)

std::shared_ptr<ScenarioAction> MetaTutorialScenario::CreateAction(const ScenarioActionConfig& config,
                                                                   int index) const {
    ActionBuilder builder(config, index);
    builder.Offer<DelayAction>(delayActionController);
    builder.Offer<ForceProgressAction>(progressService, rewardService);
    builder.Offer<ForceSpellResources>(forceResourcesActionController);
    builder.Offer<LevelAction>(progressService);
    // The controller was made with true and answers the opposite, so messages here can be skipped
    // at once.
    builder.Offer<MascotAction>(_forceTimerController, mascotView);
    builder.Offer<MatchResultAction>();
    builder.Offer<PageAction>();
    // Offer's arguments are evaluated even when the kind does not match, so the inner step is
    // built only after this check.
    if (const auto* pointer = dynamic_cast<const UIHardPointerConfig*>(&config)) {
        // The inner step takes the outer one's index. Without an inner configuration, or with one
        // of an unsupported kind, the pointer step gets null.
        builder.Offer<UIElementHardPointerAction>(
            uiHardPointer, pointer->innerAction ? CreateAction(*pointer->innerAction, index) : nullptr);
    }
    builder.Offer<UnlockAction>(unlockHandler);
    builder.Offer<WindowAction>();
    builder.Offer<ForceCurrencyResources>(forceResourcesActionController);
    return builder.Result(this);
}

void MetaTutorialScenario::Initialize() {
    SetActions(BuildActions(std::bind_front(&MetaTutorialScenario::CreateAction, this)));
}

}  // namespace tutorial
