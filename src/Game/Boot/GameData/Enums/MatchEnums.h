// Matches and their outcomes. Names and numbers are part of the save format.
#pragma once

#include "Engine/Core/Enum.h"

namespace boot {

/// The kind of a match.
enum class MatchType { Pvp = 0, Pve = 1 };
ENGINE_ENUM(MatchType, Pvp, Pve)

/// How a match ended.
enum class MatchResult { Win = 0, Lose = 1, Leave = 2, GiveUp = 3, Error = 4 };
ENGINE_ENUM(MatchResult, Win, Lose, Leave, GiveUp, Error)

/// The player's side in a two-sided match.
enum class FigureTeam { White = 0, Black = 1 };
ENGINE_ENUM(FigureTeam, White, Black)

}  // namespace boot
