/*
 * Builds a progression calculator from the global configs and guards match calls with a started
 * flag.
 */
#include "Game/Legacy/BoardMatch/MatchBookkeeping.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GlobalConfigsAsset.h"

namespace legacy {

ENGINE_REGISTER(MatchProgression)
ENGINE_REGISTER(MatchStatisticsHandler)

void MatchProgression::CalculateMatchProgress(boot::MatchResult, int) const {
    throw engine::NotImplementedError();
}

void MatchProgression::WhenCreated() {
    // The calculator is optional so that it can stay empty until this hook builds it from
    // `globalConfigs`.
    _matchProgressionCalculator.emplace(globalConfigs->progressionConfig);
}

void MatchStatisticsHandler::StartMatch(const battlefield::MatchStartupData&) {
    throw engine::NotImplementedError();
}

void MatchStatisticsHandler::OnSpellCast(const ISpell&) {
    RequireStarted();
}

engine::Routine MatchStatisticsHandler::FinishMatch(boot::MatchResult, boot::MatchType) {
    RequireStarted();
    // Makes this a coroutine, so an error from the check above goes to the routine's promise
    // first.
    co_return;
}

void MatchStatisticsHandler::RequireStarted() const {
    if (!_isMatchStarted) {
        throw engine::InvalidOperationError("Match is not started.");
    }
}

}  // namespace legacy
