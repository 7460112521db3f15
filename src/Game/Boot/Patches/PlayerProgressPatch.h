#pragma once

#include "Game/Boot/Patches/PatchBase.h"

namespace boot {

/// Unlocks the rewards of the levels that the player has reached but that are still locked.
class PlayerProgressPatch final : public PatchBase {
public:
    static constexpr int StartFromLevel = 2;

    PlayerProgressPatch() : PatchBase("player_progress_patch") {}

    bool IsNeedToPatch() override { return !LockedLevels().empty(); }
    bool Launch() override;
    engine::Routine Save() override;

private:
    static std::vector<int> LockedLevels();
};

}  // namespace boot
