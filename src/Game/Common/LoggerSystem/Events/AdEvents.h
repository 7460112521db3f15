// The game events of advertising.
#pragma once

#include "Game/Common/LoggerSystem/GameEvent.h"

namespace common {

struct AdImpressionEvent final : IGameEvent {
    // Strings are taken by value and moved in, so the event owns its text and does not depend on
    // the caller's.
    AdImpressionEvent(std::string network, double revenue, std::string placement, std::string unit)
        : Network(std::move(network)),
          Revenue(revenue),
          Placement(std::move(placement)),
          Unit(std::move(unit)) {}

    std::string Network;
    // A bare amount: the event has no field for its currency.
    double Revenue;
    std::string Placement;
    std::string Unit;
};

struct FailedShowAdEvent final : IGameEvent {
    // All three are strings, so a swapped pair still compiles. The message comes second here but
    // is the first field.
    FailedShowAdEvent(std::string placement, std::string message, std::string adType)
        : Message(std::move(message)), Placement(std::move(placement)), AdType(std::move(adType)) {}

    std::string Message;
    std::string Placement;
    std::string AdType;
};

/// A skip ticket was spent in place of an advertisement.
struct SkipitsUseEvent final : IGameEvent {
    SkipitsUseEvent(std::string placement, int beforeCount, int afterCount)
        : Placement(std::move(placement)), BeforeCount(beforeCount), AfterCount(afterCount) {}

    std::string Placement;
    // The balances on either side of the spending, as given by the caller and not checked against
    // each other.
    int BeforeCount;
    int AfterCount;
};

}  // namespace common
