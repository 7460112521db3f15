#pragma once

#include <string>

#include "Engine/Assets/Asset.h"

namespace store {

/// The names under which analytics knows the places that show an advertisement.
class AdPlacementsConfig final : public engine::Asset {
public:
    std::string placementMatchCollectX2;
    std::string placementShopAdChest;  // a step of the ad series
    std::string placementShopAd;
    std::string placementLoseChest;
    std::string reRollBonus;
    std::string extraSlot;
    std::string placementSecondChance;
    std::string placementLuckyWheel;
    std::string rechargeSpecialSpell;
    std::string interstitialAfterCore;
    std::string additionalBonusRoll;
    std::string shopGemBundleChest;
    std::string timeScaleAd;

    ENGINE_FIELDS(AdPlacementsConfig, placementMatchCollectX2, placementShopAdChest, placementShopAd,
                  placementLoseChest, reRollBonus, extraSlot, placementSecondChance, placementLuckyWheel,
                  rechargeSpecialSpell, interstitialAfterCore, additionalBonusRoll, shopGemBundleChest,
                  timeScaleAd)
};

}  // namespace store
