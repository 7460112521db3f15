#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace boot {

class PatchBase;

/// Runs the save-data patches in their order, each id at most once while the game runs.
class PatchLauncher final : public engine::Component {
public:
    /// Waits for the player data first. A patch that fails is logged and not saved; the others still run.
    engine::Routine Launch();

private:
    engine::Routine Run(engine::Ref<PatchBase> patch);

    std::vector<engine::Ref<PatchBase>> patches;

    ENGINE_FIELDS(PatchLauncher, patches)
};

}  // namespace boot
