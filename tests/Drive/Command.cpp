/*
 * Keeps the table that maps command names to functions, filled by constructing Command objects and
 * searched when a name is looked up.
 */
#include "Drive/Command.h"

#include <map>

#include "Engine/Core/Errors.h"

namespace drive {
namespace {

std::map<std::string, Command::Run>& Table() {
    // Commands are global constants in several files, whose order of construction is not fixed. A
    // static inside the function exists as soon as the first of them needs it.
    static std::map<std::string, Command::Run> table;
    return table;
}

}  // namespace

Command::Command(const std::string& name, Run run) {
    if (!Table().emplace(name, run).second) {
        throw engine::InvalidOperationError("Two commands are named " + name);
    }
}

Command::Run Command::Find(const std::string& name) {
    const auto found = Table().find(name);
    if (found == Table().end()) {
        throw engine::FormatError("There is no command " + name);
    }
    return found->second;
}

}  // namespace drive
