/*
 * Registers the give-up channel's asset type with the engine.
 */
#include "Game/Flow/Initializations/GiveUpRequestEventChannel.h"

#include "Engine/Assets/Register.h"

namespace flow {

ENGINE_REGISTER(GiveUpRequestEventChannel)

}  // namespace flow
