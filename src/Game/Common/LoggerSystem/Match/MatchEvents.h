/*
 * Holds what MatchLogger gathers from the start of a recording to its stop.
 */
#pragma once

#include <optional>
#include <vector>

#include "Game/Common/LoggerSystem/Events/StageEvents.h"
#include "Game/Common/Tools/UtcTime.h"

namespace common {

/// The events of one match's recording.
struct MatchEvents {
    UtcTime StartTime;
    // Empty until LogMatchStart fills it; LogCastSpell and LogMatchFinish fail without it.
    std::optional<CoreStartEvent> coreStartEvent;
    std::optional<StartProgressionEvent> startEvent;
    std::vector<SpellCastEvent> spellEvents;

    ENGINE_FIELDS(MatchEvents, StartTime, coreStartEvent, startEvent, spellEvents)
};

}  // namespace common
