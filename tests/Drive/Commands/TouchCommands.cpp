// Commands that touch and type.

#include "Drive/Command.h"

namespace drive {
namespace {

engine::Vec2 Point(Arguments& words) {
    // The braces guarantee that X is read before Y; the arguments of a plain call would not.
    return {words.Number(), words.Number()};
}

// The form of the next word picks the target: a number starts a point, a quoted word is text on
// screen, and a bare word is an object's path.
const Command Tap("tap", [](Driver& driver, Arguments& words) {
    if (words.NextIsNumber()) {
        driver.Tap(Point(words));
    } else if (words.NextIsQuoted()) {
        driver.TapText(words.Text());
    } else {
        driver.TapObject(words.Text());
    }
});

const Command Drag("drag", [](Driver& driver, Arguments& words) {
    // Read first on its own, so that the start cannot swap with the end.
    const engine::Vec2 from = Point(words);
    driver.Drag(from, Point(words));
});

const Command ScrollTo("scroll-to", [](Driver& driver, Arguments& words) { driver.ScrollTo(words.Text()); });

const Command Type("type", [](Driver& driver, Arguments& words) { driver.Type(words.Text()); });

const Command Erase("erase", [](Driver& driver, Arguments& words) { driver.Erase(words.Count()); });

}  // namespace
}  // namespace drive
