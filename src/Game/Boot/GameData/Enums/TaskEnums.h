// The player's tasks. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// A section of the task list.
enum class PlayerTaskSectionType { Undefined = 0, DailyRegular = 1, DailyRandom = 2, Weekly = 3, Career = 4 };
ENGINE_ENUM(PlayerTaskSectionType, Undefined, DailyRegular, DailyRandom, Weekly, Career)

/// The state of one task.
enum class PlayerTaskStateType { Disabled = 0, Active = 1, CanCollect = 2, Collected = 3 };
ENGINE_ENUM(PlayerTaskStateType, Disabled, Active, CanCollect, Collected)

}  // namespace boot
