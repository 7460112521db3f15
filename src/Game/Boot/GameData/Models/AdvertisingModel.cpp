/*
 * Stores the moment of the latest advertisement as Unix milliseconds and reads it back as a time
 * point.
 */
#include "Game/Boot/GameData/Models/AdvertisingModel.h"

#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {

std::optional<std::chrono::sys_time<std::chrono::milliseconds>> AdvertisingModel::GetLeastAdWatchTime()
    const {
    if (!_data.LeastAdvertisingWatchTimeUnixMs) {
        return std::nullopt;
    }
    // A default `sys_days` is 1 January 1970, so a stored 86400000 becomes 2 January.
    return std::chrono::sys_days() +
           std::chrono::milliseconds(WithinCalendar(*_data.LeastAdvertisingWatchTimeUnixMs));
}

void AdvertisingModel::SetAdWatchTime() {
    _data.LeastAdvertisingWatchTimeUnixMs = engine::Time::UtcNowMs();
}

}  // namespace boot
