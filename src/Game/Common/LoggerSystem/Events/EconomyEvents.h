// The game events of earning, spending and offers.
#pragma once

#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

// ToAccrual in the analytics processor has a case for each value and throws on any other, so a new
// value must be added there too.
enum class AccrualType { Earned = 0, Bought = 1 };

struct CurrencyAccrualEvent final : IGameEvent {
    CurrencyAccrualEvent(std::string currencyName, int currencyAmount, std::string source,
                         common::AccrualType accrualType)
        : CurrencyName(std::move(currencyName)),
          CurrencyAmount(currencyAmount),
          Source(std::move(source)),
          AccrualType(accrualType) {}

    std::string CurrencyName;
    int CurrencyAmount;
    std::string Source;
    // The member has the same name as its type and hides it inside the struct, hence the qualified
    // common::AccrualType here and in the constructor.
    common::AccrualType AccrualType;
};

struct CurrentBalanceEvent final : IGameEvent {
    // Taken by value, so the event keeps the balance as it was handed over. Explicit, so that
    // amounts alone do not turn into an event.
    explicit CurrentBalanceEvent(ResourceAmounts amounts) : balance(std::move(amounts)) {}

    ResourceAmounts balance;
};

struct RewardCollectedEvent final : IGameEvent {
    RewardCollectedEvent(std::string source, int level, ResourceAmounts resources,
                         int lastCompletedStageNumber)
        : Source(std::move(source)),
          Level(level),
          Resources(std::move(resources)),
          LastCompletedStageNumber(lastCompletedStageNumber) {}

    std::string Source;
    int Level;
    // Analytics sends each entry as a parameter under its own key, next to "source" and "level",
    // so those two names should not be used for resources.
    ResourceAmounts Resources;
    int LastCompletedStageNumber;
};

/// A purchase for real money.
struct InAppPurchaseEvent final : IGameEvent {
    // Three of the five arguments are strings, so the compiler does not notice if the transaction,
    // product and currency are mixed up.
    InAppPurchaseEvent(int64_t time, std::string transactionId, double price, std::string productId,
                       std::string currency)
        : Time(time),
          TransactionId(std::move(transactionId)),
          Price(price),
          ProductId(std::move(productId)),
          Currency(std::move(currency)) {}

    int64_t Time;  // UTC milliseconds
    std::string TransactionId;
    // Only has meaning together with Currency; nothing here converts or rounds it.
    double Price;
    std::string ProductId;
    std::string Currency;
};

/// A purchase for one of the game's currencies.
struct InAppVirtualPurchaseEvent final : IGameEvent {
    // The currency comes before the price here, while the analytics call takes them the other way
    // round. Their types differ, so a mix-up of these two does not compile.
    InAppVirtualPurchaseEvent(std::string purchaseId, std::string purchaseType, int purchaseAmount,
                              std::string purchaseCurrency, int purchasePrice)
        : PurchaseId(std::move(purchaseId)),
          PurchaseType(std::move(purchaseType)),
          PurchaseAmount(purchaseAmount),
          PurchaseCurrency(std::move(purchaseCurrency)),
          PurchasePrice(purchasePrice) {}

    std::string PurchaseId;
    std::string PurchaseType;
    // How much was bought, whereas PurchasePrice is what was paid, counted in PurchaseCurrency.
    // Both are plain ints and easy to confuse.
    int PurchaseAmount;
    std::string PurchaseCurrency;
    int PurchasePrice;
};

/// A purchase for several resources at once.
struct InAppVirtualPurchaseCombinedEvent final : IGameEvent {
    InAppVirtualPurchaseCombinedEvent(std::string purchaseId, std::string purchaseType, int purchaseAmount,
                                      engine::OrderedMap<std::string, int> resources)
        : PurchaseId(std::move(purchaseId)),
          PurchaseType(std::move(purchaseType)),
          PurchaseAmount(purchaseAmount),
          Resources(std::move(resources)) {}

    std::string PurchaseId;
    std::string PurchaseType;
    int PurchaseAmount;
    // What was paid, by resource name. It stands in for the single currency and price of
    // InAppVirtualPurchaseEvent, and an empty map is accepted.
    engine::OrderedMap<std::string, int> Resources;
};

struct OfferShowEvent final : IGameEvent {
    // Four strings in a row: id, place, type, result. The compiler cannot tell them apart, so
    // check the order at each call.
    OfferShowEvent(std::string offerId, std::string place, std::string type, std::string result,
                   int timesShow)
        : OfferId(std::move(offerId)),
          Place(std::move(place)),
          Type(std::move(type)),
          Result(std::move(result)),
          TimesShow(timesShow) {}

    std::string OfferId;
    std::string Place;
    std::string Type;
    std::string Result;
    // Counted by the caller and sent as "times_shown".
    int TimesShow;
};

struct OpenGemBundleEvent final : IGameEvent {
    // The arguments run in the opposite order to the fields. The initializers follow the fields,
    // since members are set in the order of their declaration.
    OpenGemBundleEvent(int lastCompletedStageNumber, std::string offerType, std::string purchaseOption)
        : PurchaseOption(std::move(purchaseOption)),
          OfferType(std::move(offerType)),
          LastCompletedStageNumber(lastCompletedStageNumber) {}

    std::string PurchaseOption;
    std::string OfferType;
    int LastCompletedStageNumber;
};

}  // namespace common
