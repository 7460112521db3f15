// Commands about what a match holds but does not show.

#include "Drive/Command.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Configs/BonusData.h"

namespace drive {
namespace {

const Command ExpectStartBonus("expect-start-bonus", [](Driver&, Arguments& words) {
    const std::string id = words.Text();
    const auto& startBonuses = battlefield::MatchDataProvider::CurrentMatch().StartBonuses;
    if (!engine::FindIf(startBonuses, [&](const auto& bonus) { return bonus && bonus->ID == id; })) {
        throw Failure("The match did not start with the bonus " + id);
    }
});

}  // namespace
}  // namespace drive
