// Commands about what a match holds but does not show.

#include "Drive/Command.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Enum.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Configs/BonusData.h"

namespace drive {
namespace {

const Command ExpectStartBonus("expect-start-bonus", [](Driver&, Arguments& words) {
    const std::string id = words.Text();
    const auto& startBonuses = battlefield::MatchDataProvider::CurrentMatch().StartBonuses;
    // Entries may be null, so each is tested before its ID is read.
    if (!engine::FindIf(startBonuses, [&](const auto& bonus) { return bonus && bonus->ID == id; })) {
        throw Failure("The match did not start with the bonus " + id);
    }
});

const Command ExpectStartSpell("expect-start-spell", [](Driver&, Arguments& words) {
    const std::string name = words.Text();
    const auto& spells = battlefield::MatchDataProvider::CurrentMatch().Spells;
    // Only the first spell of the match counts; the same name further down the list still fails.
    // The test for an empty list must come first, since front() needs an element, and the message
    // repeats it for the same reason.
    if (spells.empty() || engine::EnumName(spells.front().SpellId) != name) {
        throw Failure("The match did not start with the spell " + name + " but with " +
                      (spells.empty() ? "none" : engine::EnumName(spells.front().SpellId)));
    }
});

}  // namespace
}  // namespace drive
