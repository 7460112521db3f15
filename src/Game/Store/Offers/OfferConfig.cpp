/*
 * Registers the concrete offer configurations and their list with the engine; the base
 * `OfferConfig`, whose constructor is protected, is left out.
 */
#include "Game/Store/Offers/OfferConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Store/Offers/Views/OfferView.h"

namespace store {

ENGINE_REGISTER(NoAdsOfferConfig)
ENGINE_REGISTER(RemoveForcedAdsOfferConfig)
ENGINE_REGISTER(TimeScaleOfferConfig)
ENGINE_REGISTER(FirstPurchaseOfferConfig)
ENGINE_REGISTER(OfferWithSaleConfig)
ENGINE_REGISTER(OffersConfig)

}  // namespace store
