/*
 * Records the best grade of each stage and derives from it which chests can be collected. A better
 * grade goes from SetStageProgress to UnlockChestsIfNeed, which updates each slot through
 * GetChestSlotState. That lookup adds missing slots, so reading a chest state can change the
 * record.
 */
#include "Game/Boot/GameData/Models/StageProgressModel.h"

#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {

std::optional<StageProgress> StageProgressModel::GetStageProgress(int stageNumber) const {
    return StoredValue(_data.StageProgresses, stageNumber);
}

void StageProgressModel::SetStageProgress(int stageNumber, StageProgress stageProgress) {
    const std::optional<StageProgress> best = GetStageProgress(stageNumber);
    // An equal or lower grade stops here, so replaying a stage never locks chests again.
    if (!best || *best < stageProgress) {
        _data.StageProgresses[stageNumber] = stageProgress;
        UnlockChestsIfNeed(stageNumber, stageProgress);
    }
}

void StageProgressModel::UnlockChestsIfNeed(int stageNumber, StageProgress stageProgress) {
    for (int index = 0; index < ChestCount; ++index) {
        ChestViewState& state = GetChestSlotState(stageNumber, index).state;
        if (state != ChestViewState::Collected) {
            // The grade's number is the highest chest index it opens: a grade of value 1 opens
            // chests 0 and 1 and locks chest 2.
            state = static_cast<int>(stageProgress) >= index ? ChestViewState::CanCollect
                                                             : ChestViewState::Locked;
        }
    }
}

ChestSlotState& StageProgressModel::GetChestSlotState(int stageNumber, int chestIndex) {
    std::deque<ChestSlotState>& slots = _data.ChestStates[stageNumber];
    // Slots are matched by their index field, since they are appended in the order they are first
    // asked for. Appending to a deque keeps references to earlier slots valid.
    auto* found = engine::FindIf(slots, [&](const ChestSlotState& slot) { return slot.index == chestIndex; });
    return found ? *found : slots.emplace_back(ChestSlotState{.index = chestIndex});
}

ChestViewState StageProgressModel::GetChestState(int stageNumber, int chestIndex) {
    return GetChestSlotState(stageNumber, chestIndex).state;
}

void StageProgressModel::SetChestState(int stageNumber, int chestIndex, ChestViewState state) {
    GetChestSlotState(stageNumber, chestIndex).state = state;
}

bool StageProgressModel::IsAnyToCollect(int stageNumber) const {
    // Find keeps this check from adding an entry; a stage without slots gives false.
    const std::deque<ChestSlotState>* slots = _data.ChestStates.Find(stageNumber);
    return slots && std::ranges::count(*slots, ChestViewState::CanCollect, &ChestSlotState::state) > 0;
}

}  // namespace boot
