/*
 * Holds the names for sections, product types, pack sizes and ways to pay, each group next to the
 * parser that reads it. A new name needs a constant here and an entry in that parser's table; with
 * the constant alone, the parser still throws for it.
 */
#pragma once

#include <string>
#include <string_view>

#include "Game/Boot/GameData/Enums/StoreEnums.h"

namespace store {

/// The names that product sheets use. The parsers ignore case and throw for a name they do not know.
class StoreConstants {
public:
    // Parsers compare lower-cased text with these constants, so they must stay in lower case to be
    // found.
    static constexpr std::string_view AdSection = "shop_ad_section";
    static constexpr std::string_view GoldSection = "shop_gold_section";
    static constexpr std::string_view GemsSection = "shop_gem_section";
    static constexpr std::string_view ChestsSection = "shop_chests_section";
    // After lower-casing the match is exact: sheets must spell the section just like this, and
    // changing the constant changes which sheets can be read.
    static constexpr std::string_view BlueprintsSection = "shop_bluprints_section";
    static constexpr std::string_view RewardView = "reward_view";
    static boot::StoreSectionType GetSectionType(const std::string& text);

    static constexpr std::string_view ChestProductType = "chest";
    static constexpr std::string_view PackProductType = "pack";
    static boot::ProductType GetProductType(const std::string& text);

    static constexpr std::string_view TinyPackSizeType = "tiny";
    static constexpr std::string_view SmallPackSizeType = "small";
    static constexpr std::string_view RegularPackSizeType = "regular";
    static constexpr std::string_view LargePackSizeType = "large";
    static constexpr std::string_view BigPackSizeType = "big";
    static constexpr std::string_view HugePackSizeType = "huge";
    static constexpr std::string_view GiganticPackSizeType = "gigantic";
    static boot::ProductPackSizeType GetProductPackSizeType(const std::string& text);

    static constexpr std::string_view FreePriceType = "free";
    static constexpr std::string_view GoldPriceType = "gold";
    static constexpr std::string_view GemPriceType = "gem";
    static constexpr std::string_view FiatPriceType = "fiat";
    // One word, unlike the section names: "ad_series" would not be found.
    static constexpr std::string_view AdSeriesPriceType = "adseries";
    static constexpr std::string_view AdPriceType = "adview";
    static boot::PaymentMethod GetPaymentMethodType(const std::string& text);
};

}  // namespace store
