#pragma once

#include <vector>

#include "Game/Rewards/Progressions/RankData.h"

namespace boot {

struct CardsProgressionsData;
struct GearProgressionsData;
struct PlayerData;
struct PlayerProgressData;
struct PlayerResourcesData;
struct PlayerStatisticsData;

/// The records of a new player. Those not listed here begin empty.
struct FirstRun {
    static PlayerData Player();
    static PlayerProgressData Progress();
    static PlayerStatisticsData Statistics();
    /// The rewards of the ranks that need no rating count as collected.
    static PlayerResourcesData Resources(const std::vector<rewards::RankData>& ranks);
    static CardsProgressionsData Cards();
    static GearProgressionsData Gear();
};

}  // namespace boot
