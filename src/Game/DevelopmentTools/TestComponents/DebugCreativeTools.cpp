/*
 * Registers the component with the engine; it adds no behaviour.
 */
#include "Game/DevelopmentTools/TestComponents/DebugCreativeTools.h"

#include "Engine/Assets/Register.h"

namespace devtools {

ENGINE_REGISTER(DebugCreativeTools)

}  // namespace devtools
