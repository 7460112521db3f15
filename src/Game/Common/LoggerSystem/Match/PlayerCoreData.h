#pragma once

#include <string>

#include "Game/Rewards/Progressions/CalibrationConfig.h"

namespace common {

struct RankCoreData {
    int RankValue = 0;  // the rating
    rewards::CalibrationInfo CalibrationInfo;
};

/// One side of a two-player match, as its result screen shows it.
struct PlayerCoreData {
    bool IsPvEBot = false;
    std::string PlayerNickname;
    common::RankCoreData RankCoreData;
};

}  // namespace common
