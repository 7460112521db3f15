/*
 * Registers the request channel with the engine as an asset type.
 */
#include "Game/Store/Offers/SpellBookOfferRequestChannel.h"

#include "Engine/Assets/Register.h"

namespace store {

ENGINE_REGISTER(SpellBookOfferRequestChannel)

}  // namespace store
