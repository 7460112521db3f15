#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"
#include "Game/Boot/GameData/Records/RewardsData.h"

namespace store {

class OfferView;

/// What a special offer says, costs and where it is shown. Each kind of offer has a class of its own.
class OfferConfig : public engine::Asset {
public:
    std::string id;  // also the id of its product among the store's offer products
    std::string title;
    std::string description;
    boot::PaymentMethod paymentMethod{};  // `Free` or `Fiat`
    int price = 0;
    float salePercents = 0;
    engine::OptionalTemplate<OfferView> viewPrefab;  // its screen in the popup and the carousel
    engine::Sprite mainScreenIcon;
    bool isOneTimeOffer = false;
    int showPopupCount = 0;  // how often in a row the rotation shows it
    bool doNotShowInCarousel = false;
    bool showPopup = false;                 // takes part in the main screen's rotation
    std::vector<std::string> lockOfferIds;  // buying one of these hides a remove-forced-ads offer

    ENGINE_FIELDS(OfferConfig, id, title, description, paymentMethod, price, salePercents, viewPrefab,
                  mainScreenIcon, isOneTimeOffer, showPopupCount, doNotShowInCarousel, showPopup,
                  lockOfferIds)

protected:
    OfferConfig() = default;
};

/// One advantage in the list of the no-ads screen.
struct AdditionLine {
    engine::Sprite icon;
    std::string description;

    ENGINE_FIELDS(AdditionLine, icon, description)
};

/// Ends the interstitials, and adds currency to every rewarded advertisement.
class NoAdsOfferConfig final : public OfferConfig {
public:
    boot::CurrencyRewardData oneTimeReward;
    boot::CurrencyRewardData watchAdReward;
    std::vector<AdditionLine> additions;

    ENGINE_FIELDS(NoAdsOfferConfig, oneTimeReward, watchAdReward, additions)
};

/// Ends the interstitials, and comes with skip tickets.
class RemoveForcedAdsOfferConfig final : public OfferConfig {
public:
    engine::Sprite purchasedIcon;  // on the main screen, once bought
    int skipitsCount = 0;

    ENGINE_FIELDS(RemoveForcedAdsOfferConfig, purchasedIcon, skipitsCount)
};

/// The fastest game speed without its advertisement.
class TimeScaleOfferConfig final : public OfferConfig {};

/// A pack that is handed over after any purchase for money.
class FirstPurchaseOfferConfig final : public OfferConfig {};

/// A discounted pack, shown while the spells in it are locked.
class OfferWithSaleConfig final : public OfferConfig {};

/// All offers, and when their popup comes.
class OffersConfig final : public engine::Asset {
public:
    std::vector<engine::Ref<OfferConfig>> offers;  // in the order of display
    int minLevelToShowOffer = 0;
    int showOfferEachOpenMainPage = 0;  // 0: at the very first opening only

    ENGINE_FIELDS(OffersConfig, offers, minLevelToShowOffer, showOfferEachOpenMainPage)
};

}  // namespace store
