#pragma once

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/PlayerProgressData.h"
#include "Game/Rewards/Progressions/PlayerProgressState.h"

namespace boot {

/// The player's level and rating, the castle's health, the deck slots, the unlocks and the last match's
/// result.
class PlayerProgressModel final : public RecordModel<PlayerProgressData> {
public:
    using RecordModel::RecordModel;

    int Level() const { return _data.Level; }
    void AddLevel();
    int Experience() const { return _data.Experience; }
    void SetExperience(int count) { _data.Experience = count; }
    void AddProgress(int count);
    const rewards::PlayerProgressState& PlayerProgressState() const { return _progressState; }
    void SetPlayerProgressState(const rewards::PlayerProgressState& state) { _progressState = state; }

    int Rating() const { return _data.Rating; }
    int BestRating() const { return _data.BestRating; }
    void SetRating(int count) { _data.Rating = count; }
    /// Adds a gain or a loss; the rating stops at 0.
    void ApplyRating(int rating);
    int CurrentRankRating() const { return _data.CurrentRankRating; }
    int MaxUnlockedRank() const { return _data.MaxUnlockedRank; }
    void SetRank(int rank);

    int GetMaxHealthPoints() const { return _data.MaxHealthPoints; }
    /// Logs an error and changes nothing for 0 or less.
    void SetMaxHealthPoints(int maxHealthPoints);

    /// The result of the last match, kept until its rewards are given.
    std::optional<battlefield::MatchProgressResultData> LeastMatchResult() const {
        return _data.LeastMatchResult;
    }
    void SetMatchResult(const std::optional<battlefield::MatchProgressResultData>& matchResult);
    /// Throws when no result is stored.
    void EnableSupportChest();

    const engine::OrderedMap<int, DeckSlotState>& DeckSlotIndexState() const;
    std::optional<int> TryGetNextLockedSlot() const { return FindSlot(DeckSlotState::Locked); }
    std::optional<int> TryGetEmptySlotIndex() const { return FindSlot(DeckSlotState::Empty); }
    void UnlockCardSlot();
    void MarkSlotAsSelected(int index);

    const std::vector<UnlockItemType>& UnlockedItems() const;
    void UnlockItem(UnlockItemType itemType);

private:
    std::optional<int> FindSlot(DeckSlotState state) const;

    rewards::PlayerProgressState _progressState;
};

}  // namespace boot
