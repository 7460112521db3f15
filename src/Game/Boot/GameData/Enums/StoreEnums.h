// The store's products. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// Kinds of free products, as bit flags.
enum class FreeProductType {
    None = 0,
    Gold = 1,
    Gem = 2,
    Suprize = 4,
    Chest = 8,
    Ad = 16,
    Offer = 32,
    AllOfThem = 63
};
ENGINE_ENUM(FreeProductType, None, Gold, Gem, Suprize, Chest, Ad, Offer, AllOfThem)

constexpr FreeProductType operator|(FreeProductType a, FreeProductType b) {
    return static_cast<FreeProductType>(static_cast<int>(a) | static_cast<int>(b));
}

/// Whether `set` holds every bit of `flag`.
constexpr bool HasFlag(FreeProductType set, FreeProductType flag) {
    return (set | flag) == set;
}

/// A section of the store.
enum class StoreSectionType {
    Undefined = 0,
    AdSeries = 1,
    Advertising = 2,
    Chests = 3,
    Gold = 4,
    Gems = 5,
    Offers = 6,
    GemBundleChest = 7,
    CustomBundleFiat = 8,
    Blueprints = 9,
    Skipits = 10
};
ENGINE_ENUM(StoreSectionType, Undefined, AdSeries, Advertising, Chests, Gold, Gems, Offers, GemBundleChest,
            CustomBundleFiat, Blueprints, Skipits)

/// The size of a pack.
enum class ProductPackSizeType {
    Tiny = 0,
    Small = 1,
    Regular = 2,
    Large = 3,
    Big = 4,
    Huge = 5,
    Gigantic = 6
};
ENGINE_ENUM(ProductPackSizeType, Tiny, Small, Regular, Large, Big, Huge, Gigantic)

/// The kind of a product.
enum class ProductType { Undefined = 0, Chest = 1, Pack = 2 };
ENGINE_ENUM(ProductType, Undefined, Chest, Pack)

/// How a product is paid for.
enum class PaymentMethod { Free = 0, Gold = 1, Gem = 2, Fiat = 3, AdSeries = 4, AdView = 5 };
ENGINE_ENUM(PaymentMethod, Free, Gold, Gem, Fiat, AdSeries, AdView)

}  // namespace boot
