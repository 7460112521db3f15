/*
 * Registers the component that passes a match result to its listeners.
 */
#include "Game/Flow/Initializations/MatchResultEventChanel.h"

#include "Engine/Assets/Register.h"

namespace flow {

ENGINE_REGISTER(MatchResultEventChanel)

}  // namespace flow
