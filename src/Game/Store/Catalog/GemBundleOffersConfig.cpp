/*
 * Registers the asset that lists the gem bundles with the engine.
 */
#include "Game/Store/Catalog/GemBundleOffersConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/GemBundles/GemBundleOfferView.h"

namespace store {

ENGINE_REGISTER(GemBundleOffersConfig)

}  // namespace store
