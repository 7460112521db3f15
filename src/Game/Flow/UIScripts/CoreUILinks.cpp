/*
 * Registers the component, whose accessors in the header just return stored references.
 */
#include "Game/Flow/UIScripts/CoreUILinks.h"

#include "Engine/Assets/Register.h"
#include "Game/Flow/UIScripts/CoreGUI.h"
#include "Game/Flow/UIScripts/LevelStartUIAnimation.h"

namespace flow {

ENGINE_REGISTER(CoreUILinks)

}  // namespace flow
