/*
 * Updates the player's level, rating, rank, deck slots and unlocks. Best rating and highest rank
 * are raised along with the current values by `ApplyRating` and `SetRank`. Deck slots go from
 * locked to empty to holding a card, and `FindSlot` finds the next one to change.
 */
#include "Game/Boot/GameData/Models/PlayerProgressModel.h"

#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/Models/StoredValues.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

void PlayerProgressModel::AddLevel() {
    Increase(_data.Level);
}

void PlayerProgressModel::AddProgress(int count) {
    Increase(_data.Experience, count);
}

void PlayerProgressModel::ApplyRating(int rating) {
    // A rating of 30 with a loss of 50 ends at 0, not -20. The addition saturates, so a huge gain
    // cannot wrap round to a negative rating.
    _data.Rating = std::max(0, engine::SaturatingAdd(_data.Rating, rating));
    _data.BestRating = std::max(_data.BestRating, _data.Rating);
}

void PlayerProgressModel::SetRank(int rank) {
    _data.CurrentRankRating = rank;
    // Falling to a lower rank leaves the highest one reached.
    _data.MaxUnlockedRank = std::max(_data.MaxUnlockedRank, rank);
}

void PlayerProgressModel::SetMaxHealthPoints(int maxHealthPoints) {
    if (maxHealthPoints <= 0) {
        common::Logger::LogError(this, "Health points value has to be more than zero.");
        return;
    }
    _data.MaxHealthPoints = maxHealthPoints;
}

void PlayerProgressModel::SetMatchResult(
    const std::optional<battlefield::MatchProgressResultData>& matchResult) {
    _data.LeastMatchResult = matchResult;
}

void PlayerProgressModel::EnableSupportChest() {
    // Without a stored result there is nothing to hold the flag.
    if (!_data.LeastMatchResult) {
        throw engine::ArgumentOutOfRangeError("matchResult");
    }
    _data.LeastMatchResult->SupportChest = true;
}

const engine::OrderedMap<int, DeckSlotState>& PlayerProgressModel::DeckSlotIndexState() const {
    return OrEmpty(_data.DeckSlotIndexState);
}

void PlayerProgressModel::UnlockCardSlot() {
    if (const std::optional<int> slot = TryGetNextLockedSlot()) {
        // A slot was found, so the optional map exists: `FindSlot` treats a missing map as empty
        // and finds nothing.
        _data.DeckSlotIndexState->At(*slot) = DeckSlotState::Empty;
    } else {
        engine::Log::Warning("No slots to unlock");
    }
}

void PlayerProgressModel::MarkSlotAsSelected(int index) {
    // Sets the slot whatever its state was, and adds it if it is not listed.
    OrCreate(_data.DeckSlotIndexState)[index] = DeckSlotState::Card;
}

const std::vector<UnlockItemType>& PlayerProgressModel::UnlockedItems() const {
    return OrEmpty(_data.UnlockedItems);
}

void PlayerProgressModel::UnlockItem(UnlockItemType itemType) {
    if (engine::Contains(UnlockedItems(), itemType)) {
        common::Logger::LogWarning(
            this, engine::Format("Item \"{0}\" has already been unlocked before.", itemType));
        return;
    }
    OrCreate(_data.UnlockedItems).push_back(itemType);
}

// Returns the lowest matching index. With slots 0 `Card`, 1 `Empty` and 2 `Locked`, a search for
// `Locked` gives 2. Indices run from 0 to the count less one, so a key beyond that range is not
// seen.
std::optional<int> PlayerProgressModel::FindSlot(DeckSlotState state) const {
    const auto& slots = DeckSlotIndexState();
    for (int index = 0; index < engine::Count(slots); ++index) {
        if (StoredValue(slots, index) == state) {
            return index;
        }
    }
    return std::nullopt;
}

}  // namespace boot
