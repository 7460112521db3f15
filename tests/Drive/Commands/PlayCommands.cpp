// Commands that hand the game to a plain player.

#include "Drive/Command.h"
#include "Drive/Monkey.h"
#include "Drive/Player.h"
#include "Drive/Sight.h"
#include "Engine/Scene/Scenes.h"

namespace drive {
namespace {

constexpr double Patience = 600;    // seconds, enough for any one match
constexpr int TriesOfPatience = 2;  // for each stage, on average

const Command Play("play", [](Driver& driver, Arguments& words) { Player(driver).Play(words.Number()); });

const Command PlayUntil("play-until", [](Driver& driver, Arguments& words) {
    // Has to be asked before Text moves on to the next word. A quoted goal is text to be seen on
    // screen, while an unquoted one is the path of an object that can be pointed at.
    const bool isText = words.NextIsQuoted();
    const std::string goal = words.Text();
    Player(driver).PlayUntil([&] { return isText ? Sees(goal) : PointOnObject(goal).has_value(); },
                             "coming to " + goal, words.NumberOr(Patience));
});

const Command PlayUntilScene("play-until-scene", [](Driver& driver, Arguments& words) {
    const std::string name = words.Text();
    Player(driver).PlayUntil([&] { return engine::Scenes::ActiveName() == name; }, "reaching " + name,
                             words.NumberOr(Patience));
});

const Command Monkey("monkey", [](Driver& driver, Arguments& words) { PlayMonkey(driver, words.Count()); });

const Command PlayToStage("play-to-stage", [](Driver& driver, Arguments& words) {
    const int stage = words.Count();
    // The time allowed grows with the stage: stage 3 gets (3 + 1) * 2 * 600 = 4800 seconds unless
    // the script gives its own limit.
    Player(driver).PlayToStage(stage, words.NumberOr((stage + 1) * TriesOfPatience * Patience));
});

const Command PlayWithoutUpgrades("play-without-upgrades", [](Driver& driver, Arguments& words) {
    Player player(driver);
    // Set before Play, which runs the whole session before it returns.
    player.buysUpgrades = false;
    player.Play(words.Number());
});

}  // namespace
}  // namespace drive
