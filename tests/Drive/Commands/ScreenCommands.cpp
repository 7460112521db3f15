// Commands that look at the screen.

#include <iostream>

#include "Drive/Command.h"
#include "Drive/Sight.h"

namespace drive {
namespace {

const Command Until("until", [](Driver& driver, Arguments& words) {
    // The text comes first in the script, so it is read before the optional time limit.
    const std::string text = words.Text();
    driver.UntilText(text, words.NumberOr(Driver::Patience));
});

const Command UntilNo("until-no", [](Driver& driver, Arguments& words) {
    const std::string text = words.Text();
    // Succeeds at once if the text is not on screen to begin with, so a script that wants to see
    // it vanish must first wait for it to appear.
    driver.Until([&] { return !Sees(text); }, "\"" + text + "\" to go", words.NumberOr(Driver::Patience));
});

const Command Expect("expect", [](Driver&, Arguments& words) {
    // Judges the screen as it is now, without waiting; "until" is the command that waits.
    if (const std::string text = words.Text(); !Sees(text)) {
        throw Failure("\"" + text + "\" is not on screen.");
    }
});

const Command ExpectNo("expect-no", [](Driver&, Arguments& words) {
    if (const std::string text = words.Text(); Sees(text)) {
        throw Failure("\"" + text + "\" is on screen.");
    }
});

const Command ExpectIn("expect-in", [](Driver&, Arguments& words) {
    // Path and text are read in separate statements, which keeps them in the order of the script.
    const std::string path = words.Text();
    if (const std::string text = words.Text(); !SeesIn(path, text)) {
        throw Failure("\"" + text + "\" is not shown in " + path + ".");
    }
});

const Command ExpectNoIn("expect-no-in", [](Driver&, Arguments& words) {
    const std::string path = words.Text();
    if (const std::string text = words.Text(); SeesIn(path, text)) {
        throw Failure("\"" + text + "\" is shown in " + path + ".");
    }
});

const Command Screen("screen", [](Driver&, Arguments&) { std::cout << DescribeScreen() << std::endl; });

const Command Shot("shot", [](Driver& driver, Arguments& words) { driver.Shot(words.Text()); });

const Command Resize("resize",
                     [](Driver& driver, Arguments& words) { driver.Resize({words.Count(), words.Count()}); });

}  // namespace
}  // namespace drive
