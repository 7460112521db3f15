/*
 * Registers the holder of the main screens' services and makes the one object that it owns. The
 * includes supply the full types that the header only declares; `std::make_shared` needs that of
 * `RewardedSkipits`. This holder adds no teardown of its own, unlike that of a match.
 */
#include "Game/Boot/Initializations/MetaGameContext.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/GearManager/GearManagerView.h"
#include "Game/Hero/GearSystem/GearResources.h"
#include "Game/Hero/GearSystem/PlayerGear.h"
#include "Game/Hero/GemsSystem/GemMerger.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Game/Store/Catalog/ProductProvider.h"
#include "Game/Store/Offers/OfferPopup.h"
#include "Game/Store/Offers/OfferProvider.h"
#include "Game/Store/Offers/OfferPurchase.h"

namespace boot {

ENGINE_REGISTER(MetaGameContext)

MetaGameContext::MetaGameContext() : _rewardedSkipits(std::make_shared<store::RewardedSkipits>()) {}

}  // namespace boot
