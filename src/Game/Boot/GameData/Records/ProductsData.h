/*
 * Defines the saved record of what was offered and bought, as maps from string ids to counts or
 * times. The repair raises negative counts to 0 and leaves the times as they are.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The saved record of purchases and offers. Times are UTC Unix milliseconds.
struct ProductsData final : SavedRecord<ProductsData> {
    static constexpr const char* Key = "products_data";

    engine::OrderedMap<std::string, int> OfferShow;
    engine::OrderedMap<std::string, int> ProductPurchaseCount;
    // Absent means that no time is stored, which 0 could not express, being itself a valid Unix
    // time.
    std::optional<int64_t> LeastSurpriseTime;
    engine::OrderedMap<std::string, int64_t> OfferIdStartTime;
    engine::OrderedMap<std::string, int64_t> ProductIdPurchaseTime;
    engine::OrderedMap<std::string, int> ProductIdAdViews;
    engine::OrderedMap<std::string, int> GemBundleOpenCount;

    ENGINE_FIELDS(ProductsData, OfferShow, ProductPurchaseCount, LeastSurpriseTime, OfferIdStartTime,
                  ProductIdPurchaseTime, ProductIdAdViews, GemBundleOpenCount)
};

}  // namespace boot
