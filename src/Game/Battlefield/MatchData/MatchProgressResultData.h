#pragma once

#include <optional>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace battlefield {

/// What a match hands back to the main screens. It is saved, so its fields are a stored format.
struct MatchProgressResultData {
    boot::MatchType MatchType{};
    boot::MatchResult MatchResult{};
    bool SupportChest = false;
    bool SkipDoubleReward = false;
    std::optional<int> CoreLevel;         // the level reached inside the match
    std::optional<float> ProgressFactor;  // the share of the stage completed, 0..1
    std::optional<int> StageNumber;
    std::optional<int> WaveNumber;  // completed waves
    std::optional<int> TotalWaves;
    std::optional<int> GoldCollected;
    std::optional<int> GemsCollected;
    std::optional<bool> IsProgressCollected;  // set before the experience is applied, so that it counts once

    ENGINE_FIELDS(MatchProgressResultData, MatchType, MatchResult, SupportChest, SkipDoubleReward, CoreLevel,
                  ProgressFactor, StageNumber, WaveNumber, TotalWaves, GoldCollected, GemsCollected,
                  IsProgressCollected)
};

}  // namespace battlefield
