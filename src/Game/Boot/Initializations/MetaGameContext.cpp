#include "Game/Boot/Initializations/MetaGameContext.h"

#include "Engine/Assets/Register.h"

namespace boot {

ENGINE_REGISTER(MetaGameContext)

MetaGameContext::MetaGameContext() = default;

}  // namespace boot
