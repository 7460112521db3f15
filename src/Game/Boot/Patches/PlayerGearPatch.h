#pragma once

#include "Game/Boot/Patches/PatchBase.h"

namespace boot {

/// Opens exactly the gem sockets that each gear piece's level has earned, and empties the others.
class PlayerGearPatch final : public PatchBase {
public:
    PlayerGearPatch() : PatchBase("gear_slots_patch") {}

    bool IsNeedToPatch() override;
    bool Launch() override;
    engine::Routine Save() override;
};

}  // namespace boot
