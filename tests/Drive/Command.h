#pragma once

#include <string>

#include "Drive/Arguments.h"
#include "Drive/Driver.h"

namespace drive {

/// A word of the play-script language. Defining one, in any file under `Commands/`, is all it takes to add
/// it:
///
///     const Command Wait("wait", [](Driver& driver, Arguments& words) { driver.Wait(words.Number()); });
///
/// It fails the script by throwing.
class Command {
public:
    using Run = void (*)(Driver& driver, Arguments& words);

    Command(const std::string& name, Run run);

    /// Throws for an unknown name.
    static Run Find(const std::string& name);
};

}  // namespace drive
