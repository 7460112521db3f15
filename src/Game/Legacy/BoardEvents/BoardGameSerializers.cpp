/*
 * Turns board game events into text, as comma-separated values or as log lines. Each Serialize
 * tries the event types it knows with `dynamic_cast`, and the match decides the format. An event
 * that matches none reaches the throw at the end, so a new type needs a branch in each serializer
 * that is to accept it.
 */
#include "Game/Legacy/BoardEvents/BoardGameSerializers.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "Game/Common/LoggerSystem/Serializers/CsvSerializer.h"
#include "Game/Legacy/BoardEvents/BoardGameEvents.h"

namespace legacy {
namespace {

// Gives an opening like "[Logger] [SpellEvent] [14:05:09] ". The conversion to local time makes
// the same event read differently in another time zone, and the date is left out.
std::string Heading(std::string_view tag, common::UtcTime time) {
    return fmt::format("[Logger] [{}] [{:%H:%M:%S}] ", tag,
                       fmt::localtime(std::chrono::system_clock::to_time_t(time)));
}

std::string CardLine(const common::PlayerInfo& player) {
    std::string line;
    // Each name brings its own space, so "Fire" and "Ice" give "Fire Ice " with one at the end.
    for (const std::string& name : player.CardNames) {
        line += name + " ";
    }
    return line;
}

}  // namespace

std::string CsvGameEventSerializer::Serialize(const common::IGameEvent& gameEvent) const {
    // The event structs are final, so at most one cast succeeds and the order of the branches
    // doesn't matter.
    if (const auto* e = dynamic_cast<const PlayerMoveEvent*>(&gameEvent)) {
        // The argument order is the column order; reordering it changes the output for its
        // readers.
        return common::CsvSerializer::Serialize(e->MatchId, e->Team, e->FromSquare, e->ToSquare,
                                                e->FigureName, e->AttackedFigureName);
    }
    if (const auto* e = dynamic_cast<const PlayerSpellEvent*>(&gameEvent)) {
        return common::CsvSerializer::Serialize(e->MatchId, e->Team, e->SpellName, e->FigureName,
                                                e->FigureTeam);
    }
    throw common::NotSupportedError("CSV", gameEvent);
}

std::string StringGameEventSerializer::Serialize(const common::IGameEvent& gameEvent) const {
    if (const auto* e = dynamic_cast<const PlayerMoveEvent*>(&gameEvent)) {
        return Heading("MoveEvent", e->Time) +
               fmt::format(
                   "ID: {}, Team: {}, Figure: {}, From Square: {}, To Square: {}, Attacked Figure: {}",
                   e->MatchId, e->Team, e->FigureName, e->FromSquare, e->ToSquare, e->AttackedFigureName);
    }
    if (const auto* e = dynamic_cast<const PlayerSpellEvent*>(&gameEvent)) {
        return Heading("SpellEvent", e->Time) +
               fmt::format("ID: {}, Team: {}, Spell: {}, Figure: {}, Figure Team: {}", e->MatchId, e->Team,
                           e->SpellName, e->FigureName, e->FigureTeam);
    }
    if (const auto* e = dynamic_cast<const MatchStartEvent*>(&gameEvent)) {
        // The cards follow on two lines, the player's first. A player without cards leaves an
        // empty line, so the opponent's stay on the third.
        return Heading("MatchStartEvent", e->Time) +
               fmt::format("Id: {}\n{}\n{}", e->Id, CardLine(e->Player), CardLine(e->Opponent));
    }
    if (const auto* e = dynamic_cast<const MatchFinishEvent*>(&gameEvent)) {
        return Heading("MatchFinishEvent", e->Time) +
               fmt::format("ID: {}, Result: {}", e->Id, engine::EnumName(e->MatchResult));
    }
    throw common::NotSupportedError("String", gameEvent);
}

}  // namespace legacy
