#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Common/LoggerSystem/Match/CoreLogger.h"
#include "Game/Common/LoggerSystem/Match/MatchEvents.h"

namespace battlefield {
struct MatchStartupData;
}

namespace common {

/// Reports a match's start and end to analytics. Call `StartLogRecording`, `LogMatchStart`, `LogMatchFinish`
/// and `StopLogRecording` in that order; each logs its errors and never throws.
class MatchLogger final : public CoreLogger {
public:
    void StartLogRecording() override;
    void StopLogRecording() override;

    /// Comes after the run has been counted in the statistics.
    void LogMatchStart(const battlefield::MatchStartupData& matchData);
    /// The grades are the one reached in this match and the best before it.
    void LogMatchFinish(boot::MatchResult matchResult, int waveNumber, int hpPercents,
                        std::optional<boot::StageProgress> currentStageProgress,
                        std::optional<boot::StageProgress> previousStageProgress);
    void LogCastSpell(boot::SpellId spellId, int spellLevel) override;

    /// The spells with their card levels: "Fireball:3,IceBlock:1".
    static std::string CreateSpellLevelsString(const std::vector<boot::SpellId>& spells);

private:
    /// Throws when none runs.
    MatchEvents& Recording();

    std::optional<MatchEvents> _currentMatchEvents;
};

}  // namespace common
