#pragma once

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace rewards {

/// How far the player is through the rated matches that set their first rating.
struct CalibrationInfo {
    static CalibrationInfo CreateCalibrationTrue(int calibrationMatchesCount, int calibrationMatchesPlayed) {
        return {true, calibrationMatchesCount, calibrationMatchesPlayed};
    }
    static CalibrationInfo CreateCalibrationFalse() { return {}; }

    bool IsCalibrating = false;
    int CalibrationMatchesCount = 0;
    int CalibrationMatchesPlayed = 0;
};

/// The rules of those matches.
class CalibrationConfig final : public engine::Asset {
public:
    bool IsCalibrationPvpMatches(int pvpMatchesPlayed) const {
        return pvpMatchesPlayed < calibrationMatchesCount;
    }

    /// Everyone gets the same rating, however the match went.
    template <class MatchPlayer>
    int CalculatePlayerCalibrationRating(boot::MatchType, boot::MatchResult, const MatchPlayer& /*player*/,
                                         const MatchPlayer& /*opponent*/) const {
        return fakeCalibrationResultRank;
    }

    int fakeCalibrationResultRank = 155;
    int calibrationMatchesCount = 1;
    int calibrationTutorialPvpSceneMatchesCount = 2;

    ENGINE_FIELDS(CalibrationConfig, fakeCalibrationResultRank, calibrationMatchesCount,
                  calibrationTutorialPvpSceneMatchesCount)
};

}  // namespace rewards
