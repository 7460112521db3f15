#pragma once

#include <chrono>
#include <string>

#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"

namespace boot {

/// A store product in the form of a table row. The game ships no such table: its products are configs.
struct StoreProductRow {
    std::string itemId;
    std::string name;
    StoreSectionType section{};
    ProductPackSizeType size{};
    ProductType productType{};
    ChestType chestType{};
    PaymentMethod paymentMethod{};
    RewardType rewardType{};
    int price = 0;
    std::string assetId;
    float count = 0;
    int randomRange = 0;
    std::chrono::seconds time{};
};

}  // namespace boot
