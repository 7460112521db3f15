/*
 * Only registers the component; its setter and getter are inline in the header.
 */
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"

namespace battlefield {

ENGINE_REGISTER(LevelViewLinksProvider)

}  // namespace battlefield
