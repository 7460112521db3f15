#pragma once

#include "Game/Boot/Patches/PatchBase.h"

namespace boot {

/// For trying things out: on every start, opens all gem sockets and fills them with random common gems.
class PlayerGearPatchTest final : public PatchBase {
public:
    PlayerGearPatchTest() : PatchBase("gear_slots_patch_test") {}

    bool IsNeedToPatch() override { return true; }
    bool Launch() override;
    engine::Routine Save() override;
};

}  // namespace boot
