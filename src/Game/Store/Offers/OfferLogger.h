#pragma once

#include <string>

#include "Engine/Core/Enum.h"

namespace store {

class Offer;

enum class OfferShowResultType { Show = 0, Close = 1, Purchase = 2 };
ENGINE_ENUM(OfferShowResultType, Show, Close, Purchase)

/// Tells analytics what became of an offer that was put before the player.
class OfferLogger {
public:
    static void LogOfferEvent(const Offer& offer, const std::string& place, const std::string& type,
                              OfferShowResultType result, int timeShow);
};

}  // namespace store
