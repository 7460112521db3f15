#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Render/Sprite.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"

namespace store {

template <class Type>
struct ProductIcon {
    Type type{};
    engine::Sprite sprite;

    ENGINE_FIELDS(ProductIcon, type, sprite)
};

template <class Type>
struct PackIcon {
    boot::ProductPackSizeType packSize{};
    Type type{};
    engine::Sprite sprite;

    ENGINE_FIELDS(PackIcon, packSize, type, sprite)
};

struct SkipitsIcon {
    boot::ProductPackSizeType packSize{};
    engine::Sprite sprite;

    ENGINE_FIELDS(SkipitsIcon, packSize, sprite)
};

using PaymentMethodIcon = ProductIcon<boot::PaymentMethod>;

/// The pictures of products' items and of the ways to pay. In each list the first entry that fits counts.
class ProductIconsConfig final : public engine::Asset {
public:
    /// Empty for a method without a picture.
    engine::Sprite TryGetIconForPaymentMethod(boot::PaymentMethod paymentMethod) const;

    std::vector<ProductIcon<boot::ChestType>> chestProductIcons;
    std::vector<PackIcon<boot::CurrencyType>> currencyProductIcons;
    std::vector<ProductIcon<boot::RareType>> shardProductIcons;
    std::vector<ProductIcon<boot::SpellId>> spellProductIcons;
    std::vector<PackIcon<boot::GearType>> blueprintIcons;  // `Undefined` stands for random blueprints
    std::vector<SkipitsIcon> skipitsProductIcons;
    std::vector<PaymentMethodIcon> currencyIcons;

    ENGINE_FIELDS(ProductIconsConfig, chestProductIcons, currencyProductIcons, shardProductIcons,
                  spellProductIcons, blueprintIcons, skipitsProductIcons, currencyIcons)
};

}  // namespace store
