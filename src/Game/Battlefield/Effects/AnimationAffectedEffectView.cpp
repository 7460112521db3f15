/*
 * Registers the flag-only effect element with the engine; nothing runs here.
 */
#include "Game/Battlefield/Effects/AnimationAffectedEffectView.h"

#include "Engine/Assets/Register.h"

namespace battlefield {

ENGINE_REGISTER(AnimationAffectedEffectView)

}  // namespace battlefield
