/*
 * Registers the older format's host with the engine. The other includes supply the full types of
 * the links inherited from MetaScenarioBase, which only declares them.
 */
#include "Game/Tutorial/Scenario/Deprecated/MetaScenarioDeprecated.h"

#include "Engine/Assets/Register.h"
#include "Game/Flow/Unlocks/UnlockHandler.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Tutorial/HardPointer/UIHardPointer.h"
#include "Game/Tutorial/Scenario/Actions/DelayAction.h"
#include "Game/Tutorial/Scenario/Actions/ForceResourcesActions.h"
#include "Game/Tutorial/Scenario/Mascot/MascotView.h"

namespace tutorial {

ENGINE_REGISTER(MetaScenarioDeprecated)

}  // namespace tutorial
