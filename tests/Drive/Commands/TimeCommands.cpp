// Commands that let time pass, or stop and start the game.

#include "Drive/Command.h"

namespace drive {
namespace {

// Game time, not real time: "wait 0.5" plays 30 frames.
const Command Wait("wait", [](Driver& driver, Arguments& words) { driver.Wait(words.Number()); });

const Command UntilScene("until-scene", [](Driver& driver, Arguments& words) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and the name stands before the time limit.
    const std::string name = words.Text();
    driver.UntilScene(name, words.NumberOr(Driver::Patience));
});

// Plays no frame by itself.
const Command Clock("clock", [](Driver& driver, Arguments& words) { driver.MoveClock(words.Number()); });

const Command Restart("restart", [](Driver& driver, Arguments&) { driver.Restart(); });

const Command ExpectQuit("expect-quit", [](Driver& driver, Arguments&) {
    if (!driver.GameWantsToQuit()) {
        throw Failure("The game has not asked to be closed.");
    }
});

const Command Background("background", [](Driver& driver, Arguments&) { driver.VisitBackground(); });

}  // namespace
}  // namespace drive
