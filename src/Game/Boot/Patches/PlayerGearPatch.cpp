/*
 * Brings the gem sockets of each gear piece in line with its level. One repair routine both
 * changes a piece and tells whether it had to. The check runs it on a copy of the presets and
 * Launch runs it on the model's own, so the two cannot disagree on the rule.
 */
#include "Game/Boot/Patches/PlayerGearPatch.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {
namespace {

/// Tells whether anything had to change.
bool Repair(GearData& gear) {
    bool isChanged = false;
    int highest = 0;
    for (int slot = 0; slot < gear.MaxGemCount; ++slot) {
        if (gear.Level >= GameDataService::Instance().GetSlotUnlockLevel(gear.GearType, slot)) {
            highest = slot;
        } else if (!gear.GemSlots.ValueOr(slot).empty()) {
            gear.GemSlots.Remove(slot);
            isChanged = true;
        }
    }
    // Suppose slots 0, 1 and 2 unlock at levels 1, 5 and 10: a level 7 piece ends with highest 1
    // and two open sockets, and loses a gem in slot 2. As highest starts at 0, at least one socket
    // stays open.
    isChanged |= gear.UnlockedGemSlots != highest + 1;
    gear.UnlockedGemSlots = highest + 1;
    return isChanged;
}

bool Repair(engine::OrderedMap<int, GearPreset>& presets) {
    bool isChanged = false;
    for (auto& [index, preset] : presets) {
        for (GearData& gear : preset) {
            // The |= runs the repair for every piece; a short-circuiting || would stop repairing
            // after the first change.
            isChanged |= Repair(gear);
        }
    }
    return isChanged;
}

}  // namespace

ENGINE_REGISTER(PlayerGearPatch)

bool PlayerGearPatch::IsNeedToPatch() {
    auto copy = GameDataService::Instance().GearModel().GetAllGearPresets();
    return Repair(copy);
}

bool PlayerGearPatch::Launch() {
    Repair(GameDataService::Instance().GearModel().GetAllGearPresets());
    return true;
}

engine::Routine PlayerGearPatch::Save() {
    return GameDataService::Instance().GearModel().ApplyChanges();
}

}  // namespace boot
