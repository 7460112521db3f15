#pragma once

#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"
#include "Game/DevelopmentTools/Sheets/Bonuses/HeaderIndexProvider.h"

namespace devtools {

/// Reads the on-hit modules of a bonus line. Each has a flag column that says whether the line has it.
class ModuleParser {
public:
    using Modules = std::vector<engine::Ref<casting::ModuleConfig>>;

    /// Nothing when the line asks for a module that the game does not have.
    static std::optional<Modules> Parse(const NamedRow& row);
    static bool IsModuleImplemented(const NamedRow& row) { return !row.Flag("wind_blow_module"); }
};

}  // namespace devtools
