#pragma once

#include <deque>

#include "Engine/Assets/Fields.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Records/UpdatableData.h"

namespace boot {

/// One of a stage's three chests.
struct ChestSlotState {
    int index = 0;
    ChestViewState state = ChestViewState::Locked;

    ENGINE_FIELDS(ChestSlotState, index, state)
};

/// The saved record of the best grade and the chests of each stage, by stage number.
struct StageProgressData final : SavedRecord<StageProgressData> {
    static constexpr const char* Key = "stage_progress_data";

    engine::OrderedMap<int, StageProgress> StageProgresses;
    engine::OrderedMap<int, std::deque<ChestSlotState>> ChestStates;

    ENGINE_FIELDS(StageProgressData, StageProgresses, ChestStates)
};

}  // namespace boot
