#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"

namespace common {

/// One side of a match, as its start record describes it.
struct PlayerInfo {
    std::vector<std::string> CardNames;
    int Level = 0;

    ENGINE_FIELDS(PlayerInfo, CardNames, Level)
};

}  // namespace common
