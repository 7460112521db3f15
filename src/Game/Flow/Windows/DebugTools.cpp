/*
 * Registers the asset with the development switches, both off by default.
 */
#include "Game/Flow/Windows/DebugTools.h"

#include "Engine/Assets/Register.h"

namespace flow {

ENGINE_REGISTER(DebugTools)

}  // namespace flow
