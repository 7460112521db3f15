#pragma once

#include <optional>
#include <vector>

#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/Patches/PatchBase.h"

namespace boot {

/// Unlocks the cards of the spells that collected level rewards grant.
class PlayerSpellsPatch final : public PatchBase {
public:
    PlayerSpellsPatch() : PatchBase("spells_ladder_patch") {}

    bool IsNeedToPatch() override;
    /// Unlocks what `IsNeedToPatch` found, and fails when that has not run.
    bool Launch() override;
    engine::Routine Save() override;

private:
    void AddLockedSpells(int level);

    std::optional<std::vector<SpellId>> _spellsToUnlock;
};

}  // namespace boot
