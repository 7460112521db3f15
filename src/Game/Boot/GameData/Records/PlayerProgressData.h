/*
 * Defines the saved progress record, whose deck slots and unlocks describe the same thing from two
 * sides. RecordRepairs rebuilds missing or unreadable slot states from UnlockedItems, and shows a
 * slot as Card only if the player's deck has a spell there.
 */
#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Game/Battlefield/MatchData/MatchProgressResultData.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// The saved record of the player's level, rating, deck slots, unlocks and last match.
struct PlayerProgressData final : SavedRecord<PlayerProgressData> {
    static constexpr const char* Key = "player_progress_data";

    int BestRating = 0;
    int Rating = 0;
    int MaxUnlockedRank = 0;
    int CurrentRankRating = 0;
    int Experience = 0;
    int Level = 1;
    int MaxHealthPoints = 100;
    // Keys run from 0 without gaps, at most to 4, one for each unlock from Slot1 to Slot5.
    std::optional<engine::OrderedMap<int, DeckSlotState>> DeckSlotIndexState;
    std::optional<battlefield::MatchProgressResultData> LeastMatchResult;
    std::optional<std::vector<UnlockItemType>> UnlockedItems;

    ENGINE_FIELDS(PlayerProgressData, BestRating, Rating, MaxUnlockedRank, CurrentRankRating, Experience,
                  Level, MaxHealthPoints, DeckSlotIndexState, LeastMatchResult, UnlockedItems)
};

}  // namespace boot
