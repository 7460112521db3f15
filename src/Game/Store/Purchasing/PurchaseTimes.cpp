/*
 * Measures how long ago a product was bought, by the UTC clock, and formats a remaining wait for
 * display.
 */
#include "Game/Store/Purchasing/PurchaseTimes.h"

#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace store {

std::optional<std::chrono::milliseconds> TimeSincePurchase(const std::string& productId) {
    const std::optional<int64_t> time =
        boot::GameDataService::Instance().Products().GetProductPurchaseTime(productId);
    if (!time) {
        return std::nullopt;
    }
    // Both times are in milliseconds: a purchase at 1,000 read at 61,000 gives one minute.
    return std::chrono::milliseconds(engine::Time::UtcNowMs() - *time);
}

std::string TimerText(std::chrono::milliseconds left) {
    return engine::ToText(left, "hh\\:mm\\:ss");
}

}  // namespace store
