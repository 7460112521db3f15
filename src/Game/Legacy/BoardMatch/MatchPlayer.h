/*
 * Describes one side of a match as plain data: who plays it, its standing and its deck.
 */
#pragma once

#include <string>
#include <vector>

#include "Game/Battlefield/MatchData/DeckSpell.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"

namespace legacy {

enum class PlayerType { Human = 0, AI = 1 };

/// One side of a two-player match.
struct MatchPlayer {
    using Deck = std::vector<battlefield::DeckSpell>;

    void SetSpells(Deck spells) { deckSpells = std::move(spells); }

    PlayerType playerType = PlayerType::Human;
    std::string nickname;
    boot::FigureTeam team{};
    int level = 0;
    int rating = 0;
    int experience = 0;
    Deck deckSpells;
};

struct HumanMatchPlayer : MatchPlayer {
    // The base is filled by position, so these arguments must follow its field order. Level,
    // rating and points are all ints, and swapping two would still compile; `points` ends up in
    // `experience`.
    HumanMatchPlayer(std::string name, boot::FigureTeam side, int playerLevel, int playerRating, int points,
                     Deck spells)
        : MatchPlayer{PlayerType::Human, std::move(name), side, playerLevel, playerRating, points,
                      std::move(spells)} {}
};

}  // namespace legacy
