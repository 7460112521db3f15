/*
 * Defines the saved play statistics: a history of matches by type, results by stage, and plain
 * counters. The match history nests, with each match holding the spells chosen for it and their
 * casts. The repair raises negative streaks and negative counts in the integer maps to 0, and puts
 * back a missing match type with an empty history.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

// The casts of one spell within one match; totals over matches are kept apart, in
// PveCastSpellCount.
struct SpellStatisticsData {
    // The repair treats this as the entry's identity, since a count means nothing without its
    // spell.
    SpellId Spell{};
    int CastCount = 0;

    ENGINE_FIELDS(SpellStatisticsData, Spell, CastCount)
};

/// One recorded match. Times are UTC Unix milliseconds.
struct MatchStatisticsData {
    int RatingBeforeMatch = 0;
    FigureTeam Team{};
    int64_t StartTimeMs = 0;
    int64_t EndTimeMs = 0;
    MatchResult Result{};
    // Absent differs from an empty list, so test it before reading.
    std::optional<std::vector<SpellStatisticsData>> SelectedSpells;

    ENGINE_FIELDS(MatchStatisticsData, RatingBeforeMatch, Team, StartTimeMs, EndTimeMs, Result,
                  SelectedSpells)
};

/// The results on one stage. Tries and ad views count from its last completion.
struct StageStatisticsData {
    int MaxWavesComplete = 0;
    int CompleteCount = 0;
    int Tries = 0;
    int AdViews = 0;

    ENGINE_FIELDS(StageStatisticsData, MaxWavesComplete, CompleteCount, Tries, AdViews)
};

// Earned and Spend are separate counters. The balance itself is in PlayerResourcesData::Currency.
struct CurrencyStatisticsData {
    int Earned = 0;
    int Spend = 0;

    ENGINE_FIELDS(CurrencyStatisticsData, Earned, Spend)
};

/// The saved record of the counters about the player's play.
struct PlayerStatisticsData final : SavedRecord<PlayerStatisticsData> {
    static constexpr const char* Key = "player_statistics_data";

    // A first run holds both Pve and Pvp with empty lists, so a type without matches still has its
    // entry.
    engine::OrderedMap<MatchType, std::vector<MatchStatisticsData>> MatchStatistics;
    engine::OrderedMap<std::string, StageStatisticsData> StageStatistics;
    engine::OrderedMap<CurrencyType, CurrencyStatisticsData> CurrencyStatistics;
    engine::OrderedMap<SpellId, int> PveCastSpellCount;
    engine::OrderedMap<FreeProductType, int> FreeProductsCount;
    engine::OrderedMap<ChestType, int> ChestsBoughtCount;
    // Separate from the map of the same name in ProductsData; the repair treats each on its own.
    engine::OrderedMap<std::string, int> OfferShow;
    engine::OrderedMap<PageType, int> PageOpenCount;
    int WinStreak = 0;
    int LoseStreak = 0;
    int CoreInCounter = 0;
    int PlayerTaskChestCollectedCount = 0;

    ENGINE_FIELDS(PlayerStatisticsData, MatchStatistics, StageStatistics, CurrencyStatistics,
                  PveCastSpellCount, FreeProductsCount, ChestsBoughtCount, OfferShow, PageOpenCount,
                  WinStreak, LoseStreak, CoreInCounter, PlayerTaskChestCollectedCount)
};

}  // namespace boot
