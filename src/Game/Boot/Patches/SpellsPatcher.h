#pragma once

#include "Game/Boot/Patches/PatchBase.h"

namespace boot {

class GlobalConfigsAsset;

/// Unlocks the cards of the start spells. Its default id is the gear patch's: to list both, give it another.
class SpellsPatcher final : public PatchBase {
public:
    SpellsPatcher() : PatchBase("gear_slots_patch") {}

    bool IsNeedToPatch() override;
    bool Launch() override;
    engine::Routine Save() override;

private:
    engine::Ref<GlobalConfigsAsset> globalConfig;

    ENGINE_FIELDS(SpellsPatcher, globalConfig)
};

}  // namespace boot
