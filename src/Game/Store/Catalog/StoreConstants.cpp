/*
 * Turns the names in product sheets into enum values. Each public parser hands `Parse` its own
 * table of names and the start of its error message; `Parse` looks the text up and returns the
 * value or throws. Nothing is kept between calls, so the parsers can be called in any order.
 */
#include "Game/Store/Catalog/StoreConstants.h"

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Strings.h"

namespace store {

namespace {

// Callers have to name `Enum`, because it cannot be deduced from a table in braces.
template <class Enum>
Enum Parse(const std::string& text, const std::string& complaint,
           const engine::OrderedMap<std::string_view, Enum>& names) {
    // Only the text is lower-cased, so a key with a capital letter would never match. "AdView"
    // becomes "adview" and is found under that key.
    if (const Enum* value = names.Find(engine::ToLower(text))) {
        return *value;
    }
    // The message carries the text as the sheet has it, before lower-casing, which makes it easier
    // to find there.
    throw engine::ArgumentOutOfRangeError("text", complaint + text);
}

}  // namespace

// `Undefined` is a regular result here, for the reward view; it does not mean that the name was
// unknown.
boot::StoreSectionType StoreConstants::GetSectionType(const std::string& text) {
    using enum boot::StoreSectionType;
    return Parse<boot::StoreSectionType>(text, "Unknown place type: ",
                                         {{AdSection, AdSeries},
                                          {GoldSection, Gold},
                                          {GemsSection, Gems},
                                          {ChestsSection, Chests},
                                          {BlueprintsSection, Blueprints},
                                          {RewardView, Undefined}});
}

boot::ProductType StoreConstants::GetProductType(const std::string& text) {
    using enum boot::ProductType;
    return Parse<boot::ProductType>(
        text, "Unknown pack type: ", {{ChestProductType, Chest}, {PackProductType, Pack}});
}

boot::ProductPackSizeType StoreConstants::GetProductPackSizeType(const std::string& text) {
    using enum boot::ProductPackSizeType;
    return Parse<boot::ProductPackSizeType>(text, "Unknown pack size type: ",
                                            {{TinyPackSizeType, Tiny},
                                             {SmallPackSizeType, Small},
                                             {RegularPackSizeType, Regular},
                                             {LargePackSizeType, Large},
                                             {BigPackSizeType, Big},
                                             {HugePackSizeType, Huge},
                                             {GiganticPackSizeType, Gigantic}});
}

// An empty text has no entry and throws; it is not taken as free.
boot::PaymentMethod StoreConstants::GetPaymentMethodType(const std::string& text) {
    using enum boot::PaymentMethod;
    return Parse<boot::PaymentMethod>(text, "Unknown pament method type: ",
                                      {{FreePriceType, Free},
                                       {GoldPriceType, Gold},
                                       {GemPriceType, Gem},
                                       {FiatPriceType, Fiat},
                                       {AdSeriesPriceType, AdSeries},
                                       {AdPriceType, AdView}});
}

}  // namespace store
