#include "Game/Store/Catalog/GemBundleOffersConfig.h"

#include "Engine/Assets/Register.h"

namespace store {

ENGINE_REGISTER(GemBundleOffersConfig)

}  // namespace store
