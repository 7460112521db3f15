#pragma once

#include <string>

#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Common/LoggerSystem/Match/CoreLogger.h"

namespace battlefield {
struct MatchStartupData;
}

namespace common {

class MissionHelper {
public:
    static std::string GetMissionId(int missionId, int pveCycleCount);
};

/// The match logger of missions, which the campaign's stages have replaced. It still counts matches, but has
/// no events: `LogMissionStart` and `LogMissionFinish` throw.
class MissionLogger final : public CoreLogger {
public:
    /// The first one made, which outlives scene loads; or an empty link.
    static engine::Ref<MissionLogger> Instance();

    void StartLogRecording() override;
    void StopLogRecording() override { _isStarted = false; }

    void LogMissionStart(const battlefield::MatchStartupData& matchData, int missionId, int pveCycleCount);
    void LogMissionFinish(boot::MatchResult matchResult);

    int CurrentMatchId() const { return _currentMatchId; }

private:
    void WhenCreated() override;

    bool _isStarted = false;
    int _currentMatchId = 0;
};

}  // namespace common
