#pragma once

#include "Engine/Core/Errors.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace legacy {

/// The two sides of the board game. Any other value is an error.
class FigureTeamExtensions {
public:
    /// The way a team's figures advance: 1 or -1.
    static int GetTeamDirection(boot::FigureTeam team) { return IsWhite(team, "team") ? 1 : -1; }

    static boot::FigureTeam Next(boot::FigureTeam figureTeam) {
        return IsWhite(figureTeam, "figureTeam") ? boot::FigureTeam::Black : boot::FigureTeam::White;
    }

private:
    static bool IsWhite(boot::FigureTeam team, const char* parameter) {
        if (team != boot::FigureTeam::White && team != boot::FigureTeam::Black) {
            throw engine::ArgumentOutOfRangeError(parameter);
        }
        return team == boot::FigureTeam::White;
    }
};

}  // namespace legacy
