#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>

namespace drive {

/// Watches the plain player's matches and prints how they went. `scripts/campaign` reads these lines.
class Chronicle {
public:
    /// Notes the match as it is now. Call it a few times a second.
    void WatchMatch();
    /// One line on the match whose result has just been stored.
    void PrintMatch();
    /// One line on the player, if that match was a win; for when he has collected and spent its pay.
    void PrintStageIfWon();
    /// A line each for the spells cast and the kinds of enemy met so far.
    void PrintEncounters() const;

private:
    std::set<std::string> _spellsCast;
    std::set<std::string> _enemiesMet;
    std::map<int, int> _tries;  // by stage
    std::optional<int> _wonStage;
    std::optional<double> _matchStart;  // game time
    double _minutes = 0;
    int _castlePercents = 0;
};

}  // namespace drive
