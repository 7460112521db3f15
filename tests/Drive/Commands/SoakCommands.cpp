// Commands that prove the game still sound after a long or a rough time.

#include <fmt/format.h>

#include "Drive/Census.h"
#include "Drive/Command.h"
#include "Drive/Player.h"

namespace drive {
namespace {

constexpr double Patience = 1200;  // seconds, for the errands and any one match
/// The save grows a little, and a spell or an enemy that is new loads its assets for good.
constexpr size_t BytesAMatchMayKeep = 16 * 1024;

const Command FinishMatch("finish-match",
                          [](Driver& driver, Arguments&) { Player(driver).FinishMatch(Patience); });

const Command ExpectFlat("expect-flat", [](Driver& driver, Arguments& words) {
    Player player(driver);
    const auto censusAfter = [&](int matches) {
        Census census;
        for (int match = 0; match < matches; ++match) {
            player.FinishMatch(Patience);
            driver.log.ForgetEntries();
            census = Census::Take();
            fmt::print("{}\n", census.Describe());
        }
        return census;
    };
    const int matches = words.Count();
    const int measured = matches / 2;
    const Census before = censusAfter(matches - measured);
    const Census after = censusAfter(measured);
    if (after.objects > before.objects || after.routines > before.routines ||
        after.listeners > before.listeners ||
        after.heapBytes > before.heapBytes + measured * BytesAMatchMayKeep) {
        throw Failure(fmt::format("The game grew from {} to {}.", before.Describe(), after.Describe()));
    }
});

}  // namespace
}  // namespace drive
