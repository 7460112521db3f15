#pragma once

#include "Engine/Core/Enum.h"

namespace rewards {

/// The ladder that a reward belongs to.
enum class ProgressionType { Level = 0, Rating = 1 };
ENGINE_ENUM(ProgressionType, Level, Rating)

/// A step of a ladder for which rewards can be made.
struct RewardGenerationOption {
    rewards::ProgressionType ProgressionType{};
    int Value = 0;
};

}  // namespace rewards
