#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace boot {

/// A repair of the loaded player state. Run again on repaired state, it finds nothing to do.
/// An error in `IsNeedToPatch` or `Launch` is logged by the launcher and counts as "false".
class PatchBase : public engine::Component {
public:
    virtual bool IsNeedToPatch() = 0;
    /// Changes the models in memory; false when that failed.
    virtual bool Launch() = 0;
    /// Saves the records that `Launch` changed.
    virtual engine::Routine Save() = 0;

    const std::string& GetPatchId() const { return patchId; }

protected:
    explicit PatchBase(std::string defaultId) : patchId(std::move(defaultId)) {}

    /// The player's level, capped far above any ladder so that a damaged save cannot stall the start.
    static int LevelsToWalk();

private:
    std::string patchId;

    ENGINE_FIELDS(PatchBase, patchId)
};

}  // namespace boot
