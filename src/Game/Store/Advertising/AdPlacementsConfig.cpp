#include "Game/Store/Advertising/AdPlacementsConfig.h"

#include "Engine/Assets/Register.h"

namespace store {

ENGINE_REGISTER(AdPlacementsConfig)

}  // namespace store
