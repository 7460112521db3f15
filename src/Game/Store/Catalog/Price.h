#pragma once

#include <string>

#include "Game/Boot/GameData/Enums/StoreEnums.h"

namespace store {

/// What a product costs, and how that is written.
struct Price {
    float SalePercents = 0;
    boot::PaymentMethod PaymentMethod = boot::PaymentMethod::Free;
    double Value = 0;            // currency, ad views or money; the store's own prices are whole numbers
    std::string LocalizedPrice;  // a ready-made text for a money price
    std::string CurrencyCode;

    /// For a button, beside the currency's icon.
    std::string ToString() const;
    /// For a sentence: "150 Gold".
    std::string GetFormattedPrice() const;
    std::string TryGetFiatLocalizedPrice() const;
    /// The price before the discount. A sale of 100% or more leaves it as it is.
    Price GetPriceWithSale() const;
};

}  // namespace store
