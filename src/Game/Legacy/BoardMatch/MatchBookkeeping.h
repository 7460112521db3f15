// The components that were to score and record a two-player match. Neither was finished.
#pragma once

#include <optional>

#include "Engine/Scene/Component.h"
#include "Game/Rewards/Progressions/MatchProgressionCalculator.h"

namespace battlefield {
struct MatchStartupData;
}

namespace boot {
class GlobalConfigsAsset;
}

namespace legacy {

class ISpell;

class MatchProgression final : public engine::Component {
public:
    /// Throws `NotImplementedError`.
    void CalculateMatchProgress(boot::MatchResult matchResult, int playerLevel) const;

private:
    void WhenCreated() override;

    engine::Ref<boot::GlobalConfigsAsset> globalConfigs;
    std::optional<rewards::MatchProgressionCalculator> _matchProgressionCalculator;

    ENGINE_FIELDS(MatchProgression, globalConfigs)
};

class MatchStatisticsHandler final : public engine::Component {
public:
    /// Throws `NotImplementedError`, so no match is ever started and the other two always refuse.
    void StartMatch(const battlefield::MatchStartupData& matchData);
    void OnSpellCast(const ISpell& spell);
    engine::Routine FinishMatch(boot::MatchResult matchResult, boot::MatchType matchType);

private:
    void RequireStarted() const;

    bool _isMatchStarted = false;
};

}  // namespace legacy
