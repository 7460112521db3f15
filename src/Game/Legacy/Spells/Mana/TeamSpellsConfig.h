#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace casting {
class SpellConfig;
}

namespace legacy {

/// The spells of one side of a two-player match.
class TeamSpellsConfig final : public engine::Asset {
public:
    boot::FigureTeam team{};
    std::vector<engine::Ref<casting::SpellConfig>> spells;

    ENGINE_FIELDS(TeamSpellsConfig, team, spells)
};

}  // namespace legacy
