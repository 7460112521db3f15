#pragma once

#include <cstdint>
#include <string>

#include "Engine/Core/OrderedMap.h"

namespace common {

/// One thing that happened in the game, as analytics wants to hear of it. The records are in "Events/".
class IGameEvent {
public:
    virtual ~IGameEvent() = default;
};

/// Amounts by the name of a resource.
using ResourceAmounts = engine::OrderedMap<std::string, int64_t>;

}  // namespace common
