#include "Game/Boot/Initializations/CoreGameContext.h"

#include "Engine/Assets/Register.h"

namespace boot {

ENGINE_REGISTER(CoreGameContext)

CoreGameContext::CoreGameContext() = default;

void CoreGameContext::WhenDestroyed() {}

}  // namespace boot
