/*
 * Gathers figures while a match runs and prints them once its result is stored. WatchMatch samples
 * the live match, PrintMatch reports the stored result and counts the try, and PrintStageIfWon
 * then adds a line about the player if that match was won. The last two reuse the minutes and
 * castle percents of the latest sample, so they must run before the next match is watched. Spells
 * and enemies met add up over all matches.
 */
#include "Drive/Chronicle.h"

#include <cstdio>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "Engine/Core/Time.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Flow/Initializations/LevelStartup.h"
#include "Game/Hero/Attack/AtkCalculator.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionService.h"

namespace drive {

void Chronicle::WatchMatch() {
    const auto match = boot::CoreGameContext::IsExist() ? boot::CoreGameContext::Instance() : nullptr;
    if (!match || !match->LevelStartup() || !match->LevelStartup()->IsInitialized()) {
        return;
    }
    const auto castle = match->LevelViewLinks()->CastleHealth();
    // Taken before the check for the end, so the castle's final state is noted as well.
    // Multiplying first keeps the fraction even with whole numbers: 45 of 120 gives 37, not 0.
    _castlePercents = 100 * castle->CurrentHealth() / castle->MaxHealth();
    // A finished match must not be timed. After PrintMatch has cleared the start, one more sample
    // would otherwise begin a new match here.
    if (match->LevelStartup()->IsGameOver()) {
        return;
    }

    _matchStart = _matchStart.value_or(engine::Time::Now());
    _minutes = (engine::Time::Now() - *_matchStart) / 60;
    for (const auto& enemy : match->EnemyHolder()->Enemies()) {
        _enemiesMet.insert(engine::EnumName(enemy->Variant()));
    }
    for (const boot::SpellId spell : match->AutoCaster()->GetPlayerSpells()) {
        // A tower that cannot cast is taken to have just cast. Samples must be frequent enough to
        // catch it before it is ready again.
        if (!match->AutoCaster()->GetSpellTower(spell)->CanCast()) {
            _spellsCast.insert(engine::EnumName(spell));
        }
    }
}

void Chronicle::PrintMatch() {
    const auto result = boot::GameDataService::Instance().PlayerProgress().LeastMatchResult().value();
    const int stage = result.StageNumber.value();
    fmt::print("stage {}: {}, {} of {} waves, {:.1f} minutes, castle {}%, {} gold, {} gems\n", stage,
               engine::EnumName(result.MatchResult), result.WaveNumber.value(), result.TotalWaves.value(),
               _minutes, _castlePercents, result.GoldCollected.value(), result.GemsCollected.value());
    // Shows the line at once even when the output goes to a pipe or a file, where it would be
    // buffered.
    std::fflush(stdout);
    ++_tries[stage];
    // A match that was not won also clears an earlier win that has not been printed.
    _wonStage = result.MatchResult == boot::MatchResult::Win ? std::optional(stage) : std::nullopt;
    _matchStart.reset();
}

void Chronicle::PrintStageIfWon() {
    // Takes the win away as it reads it, so a second call prints nothing.
    const std::optional<int> stage = std::exchange(_wonStage, std::nullopt);
    if (!stage) {
        return;
    }
    const boot::GameDataService& data = boot::GameDataService::Instance();
    std::vector<int> cardLevels;
    for (const boot::CardProgressData& card : data.CardProgress().Cards()) {
        if (card.State != boot::CardState::Locked) {
            cardLevels.push_back(card.Level);
        }
    }
    int towerLevels = 0;
    if (const auto tower = engine::FindInScene<hero::TowerProgressionService>(engine::Search::All)) {
        for (const auto type : engine::EnumValues<hero::TowerProgressionParameterType>()) {
            towerLevels += tower->GetCurrentLevel(type);
        }
    }
    // The cards come last because their number varies with how many are unlocked.
    fmt::print(
        "won {} tries {} minutes {:.1f} castle {} level {} gold {} gems {} attack {} tower {} cards {}\n",
        *stage, _tries[*stage], _minutes, _castlePercents, data.PlayerProgress().Level(),
        data.PlayerResources().GetCurrencyBalance(boot::CurrencyType::Soft),
        data.PlayerResources().GetCurrencyBalance(boot::CurrencyType::Hard),
        hero::AtkCalculator::CalculateTotalAtkPercents(), towerLevels, fmt::join(cardLevels, " "));
}

void Chronicle::PrintEncounters() const {
    fmt::print("cast {}\nmet {}\n", fmt::join(_spellsCast, " "), fmt::join(_enemiesMet, " "));
}

}  // namespace drive
