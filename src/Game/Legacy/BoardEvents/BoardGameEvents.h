// The game events of the two-player board game. Analytics has no call for them.
#pragma once

#include "Game/Battlefield/MatchData/MatchStartupData.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Common/LoggerSystem/GameEvent.h"
#include "Game/Common/LoggerSystem/Match/PlayerInfo.h"
#include "Game/Common/Tools/UtcTime.h"

namespace legacy {

/// An empty name is written as a dash.
inline std::string OrDash(std::string name) {
    // The parameter is the function's own string, so it can be moved out: "" gives "-", and "Rook"
    // stays "Rook".
    return name.empty() ? "-" : std::move(name);
}

// A match begins. StringGameEventSerializer writes the time, the id and both players' card names;
// the other fields don't reach its text, and CsvGameEventSerializer throws for this event.
struct MatchStartEvent final : common::IGameEvent {
    // Strings and structs are taken by value and then moved into the members, so a caller can move
    // its own data in. The other events here follow the same pattern.
    MatchStartEvent(int id, common::UtcTime time, common::PlayerInfo player, common::PlayerInfo opponent,
                    std::string matchType, battlefield::MatchStartupData matchData, float winRate, int streak)
        : Id(id),
          Time(time),
          Player(std::move(player)),
          Opponent(std::move(opponent)),
          MatchType(std::move(matchType)),
          MatchData(std::move(matchData)),
          WinRate(winRate),
          Streak(streak) {}

    // C++ initialises members in the order of declaration, whatever the constructor's list says,
    // so keep the two in the same order when adding one.
    int Id;
    common::UtcTime Time;
    common::PlayerInfo Player;
    common::PlayerInfo Opponent;
    std::string MatchType;
    battlefield::MatchStartupData MatchData;
    float WinRate;
    int Streak;

    ENGINE_FIELDS(MatchStartEvent, Id, Time, Player, Opponent, MatchType, MatchData, WinRate, Streak)
};

// A match ends. The text serializer writes its time, id and result but not its duration, and the
// CSV one throws for it.
struct MatchFinishEvent final : common::IGameEvent {
    MatchFinishEvent(int id, common::UtcTime time, boot::MatchResult matchResult, int durationSeconds)
        : Id(id), Time(time), MatchResult(matchResult), DurationSeconds(durationSeconds) {}

    int Id;
    common::UtcTime Time;
    boot::MatchResult MatchResult;
    int DurationSeconds;

    ENGINE_FIELDS(MatchFinishEvent, Id, Time, MatchResult, DurationSeconds)
};

// A move with its teams as enum values. Neither board game serializer has a branch for it, so both
// throw if given one; the "MoveEvent" tag in the text log belongs to PlayerMoveEvent.
struct MoveEvent final : common::IGameEvent {
    MoveEvent(std::string matchId, std::string movedFigure, boot::FigureTeam movedTeam, int from, int to,
              std::string attackedFigure, std::optional<boot::FigureTeam> attackedTeam, int moveNumber)
        : MatchId(std::move(matchId)),
          MovedFigure(std::move(movedFigure)),
          MovedTeam(movedTeam),
          From(from),
          To(to),
          AttackedFigure(std::move(attackedFigure)),
          AttackedTeam(attackedTeam),
          MoveNumber(moveNumber) {}

    std::string MatchId;
    std::string MovedFigure;
    boot::FigureTeam MovedTeam;
    int From;
    int To;
    // Stored as given: unlike in PlayerMoveEvent, an empty name isn't turned into a dash.
    std::string AttackedFigure;
    // Empty when there is no attacked team, so check it before reading the value.
    std::optional<boot::FigureTeam> AttackedTeam;
    int MoveNumber;
};

// A move with its team and figures as text, which both serializers accept.
struct PlayerMoveEvent final : common::IGameEvent {
    // The last argument can be left out for a move that attacks nothing. Its empty default passes
    // through OrDash, so the CSV column holds "-" instead of nothing.
    PlayerMoveEvent(int matchId, common::UtcTime time, std::string team, int fromSquare, int toSquare,
                    std::string figureName, std::string attackedFigureName = {})
        : MatchId(matchId),
          Time(time),
          Team(std::move(team)),
          FromSquare(fromSquare),
          ToSquare(toSquare),
          FigureName(std::move(figureName)),
          AttackedFigureName(OrDash(std::move(attackedFigureName))) {}

    int MatchId;
    common::UtcTime Time;
    std::string Team;
    int FromSquare;
    int ToSquare;
    std::string FigureName;
    std::string AttackedFigureName;

    ENGINE_FIELDS(PlayerMoveEvent, MatchId, Time, Team, FromSquare, ToSquare, FigureName, AttackedFigureName)
};

/// A spell cast on a square, just now.
struct PlayerSpellEvent final : common::IGameEvent {
    // The time isn't a parameter but is read from the clock here, so build the event at the moment
    // of the cast. Leaving out the figure and its team stores "-" for both.
    PlayerSpellEvent(int matchId, std::string team, int toSquare, std::string spellName,
                     std::string figureName = {}, std::string figureTeam = {})
        : MatchId(matchId),
          Team(std::move(team)),
          ToSquare(toSquare),
          SpellName(std::move(spellName)),
          FigureName(OrDash(std::move(figureName))),
          FigureTeam(OrDash(std::move(figureTeam))),
          Time(common::UtcNow()) {}

    int MatchId;
    std::string Team;
    int ToSquare;
    std::string SpellName;
    std::string FigureName;
    std::string FigureTeam;
    common::UtcTime Time;

    ENGINE_FIELDS(PlayerSpellEvent, MatchId, Team, ToSquare, SpellName, FigureName, FigureTeam, Time)
};

/// A puzzle begins. `Id` is a GUID, and `Fen` the position on the board.
struct QuestStartEvent final : common::IGameEvent {
    // The caller supplies the id as text, unlike the int ids of the match events; the constructor
    // neither creates nor checks it.
    QuestStartEvent(std::string id, common::UtcTime time, std::string questId, std::string seriesId,
                    std::string fen, bool hintsAvailable, int turnsLimit)
        : Id(std::move(id)),
          Time(time),
          QuestId(std::move(questId)),
          SeriesId(std::move(seriesId)),
          Fen(std::move(fen)),
          HintsAvailable(hintsAvailable),
          TurnsLimit(turnsLimit) {}

    std::string Id;
    common::UtcTime Time;
    std::string QuestId;
    std::string SeriesId;
    std::string Fen;
    bool HintsAvailable;
    int TurnsLimit;
};

// A puzzle ends. It has no event id or time of its own, so only `QuestId` and `SeriesId` can link
// it to a QuestStartEvent.
struct QuestFinishEvent final : common::IGameEvent {
    QuestFinishEvent(std::string questId, std::string seriesId, int hintUsedCount, int triesCount,
                     float duration, std::string result, std::string restartReason, std::string moves)
        : QuestId(std::move(questId)),
          SeriesId(std::move(seriesId)),
          HintUsedCount(hintUsedCount),
          TriesCount(triesCount),
          Duration(duration),
          Result(std::move(result)),
          RestartReason(std::move(restartReason)),
          Moves(std::move(moves)) {}

    std::string QuestId;
    std::string SeriesId;
    int HintUsedCount;
    int TriesCount;
    float Duration;  // seconds
    // This text and `RestartReason` are stored as given, so an empty one stays empty.
    std::string Result;
    std::string RestartReason;
    std::string Moves;
};

// A rating has risen. The event holds the new rating but not the old one, so the size of the rise
// can't be worked out from it alone, and the constructor doesn't compare anything.
struct RatingUpEvent final : common::IGameEvent {
    RatingUpEvent(common::UtcTime time, int newRating, common::ResourceAmounts resources)
        : Time(time), NewRating(newRating), Resources(std::move(resources)) {}

    common::UtcTime Time;
    int NewRating;
    common::ResourceAmounts Resources;
};

}  // namespace legacy
