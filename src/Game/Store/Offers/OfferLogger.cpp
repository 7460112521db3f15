/*
 * Packs an offer's id, place, view type, result name and a number into one analytics event; the
 * popup and the carousel pass the offer's show count as timeShow.
 */
#include "Game/Store/Offers/OfferLogger.h"

#include "Engine/Core/Log.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Offers/Offer.h"

namespace store {

void OfferLogger::LogOfferEvent(const Offer& offer, const std::string& place, const std::string& type,
                                OfferShowResultType result, int timeShow) {
    engine::Guarded([&] {
        common::Logger::Send(
            common::OfferShowEvent(offer.Id(), place, type, std::string(engine::EnumName(result)), timeShow));
    });
}

}  // namespace store
