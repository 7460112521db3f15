/*
 * Turns a price into text for buttons and sentences, and works back from a discounted price to the
 * full one. Both text methods leave money to `TryGetFiatLocalizedPrice`, which prefers the
 * ready-made text to the bare number.
 */
#include "Game/Store/Catalog/Price.h"

#include <fmt/format.h>

#include "Engine/Core/Format.h"

namespace store {

using enum boot::PaymentMethod;

std::string Price::ToString() const {
    if (PaymentMethod == Free || PaymentMethod == AdView) {
        return "Free";
    }
    return PaymentMethod == Fiat ? TryGetFiatLocalizedPrice() : engine::ToText(Value);
}

std::string Price::GetFormattedPrice() const {
    switch (PaymentMethod) {
        case Free:
            return "Free";
        case Gold:
            return engine::Format("{0} Gold", Value);
        case Gem:
            return engine::Format("{0} Gems", Value);
        case Fiat:
            return TryGetFiatLocalizedPrice();
        // `AdView` ends up here and gives the bare number of views, whereas `ToString` calls it
        // free.
        default:
            return engine::ToText(Value);
    }
}

std::string Price::TryGetFiatLocalizedPrice() const {
    return LocalizedPrice.empty() ? engine::ToText(Value) : LocalizedPrice;
}

Price Price::GetPriceWithSale() const {
    Price full = *this;
    // The divisor is the share still paid: at 25% off, 150 / 0.75 gives 200. At 100% it would be
    // zero, and beyond that negative.
    if (SalePercents < 100) {
        // Seven digits are all that the single-precision quotient holds.
        const float quotient = static_cast<float>(Value) / (SalePercents / -100 + 1);
        full.Value = std::stod(fmt::format("{:.7g}", quotient));
        full.LocalizedPrice = engine::Format("{0} {1:0.00}", CurrencyCode, full.Value);
    }
    return full;
}

}  // namespace store
