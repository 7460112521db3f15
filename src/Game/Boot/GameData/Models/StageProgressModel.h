#pragma once

#include <optional>

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/StageProgressData.h"

namespace boot {

/// The best grade on each stage and the states of its chests.
class StageProgressModel final : public RecordModel<StageProgressData> {
public:
    static constexpr int ChestCount = 3;

    using RecordModel::RecordModel;

    /// Empty for a stage that was never won.
    std::optional<StageProgress> GetStageProgress(int stageNumber) const;
    /// Stores a better grade and opens its chests; ignores any other.
    void SetStageProgress(int stageNumber, StageProgress stageProgress);
    /// Makes the chests up to the grade collectable and locks the rest. Collected ones stay collected.
    void UnlockChestsIfNeed(int stageNumber, StageProgress stageProgress);

    /// The live slot, added as locked when it is missing.
    ChestSlotState& GetChestSlotState(int stageNumber, int chestIndex);
    ChestViewState GetChestState(int stageNumber, int chestIndex);
    void SetChestState(int stageNumber, int chestIndex, ChestViewState state);
    bool IsAnyToCollect(int stageNumber) const;
};

}  // namespace boot
