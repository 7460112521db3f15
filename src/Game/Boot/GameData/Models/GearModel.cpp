/*
 * Keeps the gear presets and decides which gems may enter their sockets. Adding and swapping each
 * have one check function that yields a result code; the `Can` methods hand that code to the
 * caller, and `AddGem` runs the same check again before it writes. Gem changes touch one preset,
 * while an upgrade goes through all of them so that a piece has its level raised everywhere. Every
 * access by index ends in `PresetAt`, which throws for an unknown one.
 */
#include "Game/Boot/GameData/Models/GearModel.h"

#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Models/StoredValues.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace boot {
namespace {

using enum GemsManipulationResults;

GearData* FindGear(GearPreset& preset, GearType gearType) {
    return engine::FindIf(preset, [&](const GearData& gear) { return gear.GearType == gearType; });
}

// For callers that must not create a piece: unlike `GetGearData`, a missing one is an error here.
GearData& ExistingGear(GearPreset& preset, GearType gearType) {
    GearData* gear = FindGear(preset, gearType);
    if (!gear) {
        throw engine::ArgumentNullError("gear", engine::Format("Gear type is not exists: {0}", gearType));
    }
    return *gear;
}

void AppendGems(const GearPreset& preset, std::vector<std::string>& gemIds) {
    for (const GearData& gear : preset) {
        std::ranges::copy(gear.GemSlots.Values(), std::back_inserter(gemIds));
    }
}

/// A socketed id that the gem table lacks is of no type.
bool HasSameTypeElsewhere(const GearData& gear, const hero::Gem& gem, int slotIndex) {
    // The slot itself is left out, so a swap may replace a gem with another of the same type. For
    // an addition this changes nothing, as that slot is empty.
    return std::ranges::any_of(gear.GemSlots, [&](const auto& slot) {
        const hero::GemRow* row = GameDataService::Instance().Gems().Find(slot.second);
        return slot.first != slotIndex && row && hero::Gem::IsSameTypeGem(*row, gem.GemRow());
    });
}

// The first failed check names the reason, so the order matters: a full piece that already holds
// this gem reports `MaxGemCount`, not `SameGemIdAlreadyInstalled`.
GemsManipulationResults CheckAdding(const GearData& gear, const hero::Gem& gem, int slotIndex) {
    if (gear.GemSlots.Contains(slotIndex)) {
        return SlotIsNotEmpty;
    }
    // Slots count from 0, so with 2 unlocked the indices 0 and 1 pass and 2 is locked.
    if (slotIndex >= gear.UnlockedGemSlots) {
        return SlotIsLocked;
    }
    // Counts the filled sockets, not the open ones.
    if (engine::Count(gear.GemSlots) >= gear.MaxGemCount) {
        return MaxGemCount;
    }
    if (engine::Contains(gear.GemSlots.Values(), gem.ID())) {
        return SameGemIdAlreadyInstalled;
    }
    return HasSameTypeElsewhere(gear, gem, slotIndex) ? SameGemTypeAlreadyInstalled : Success;
}

// A swap leaves the number of gems as it is, so `MaxGemCount` plays no part. The same id is
// refused only for this slot; the other slots are compared by type.
GemsManipulationResults CheckSwapping(const GearData& gear, const hero::Gem& gem, int slotIndex) {
    const std::string* installed = gear.GemSlots.Find(slotIndex);
    if (!installed) {
        return SlotIsEmpty;
    }
    if (*installed == gem.ID()) {
        return SameGemIdAlreadyInstalled;
    }
    if (slotIndex >= gear.UnlockedGemSlots) {
        return SlotIsLocked;
    }
    return HasSameTypeElsewhere(gear, gem, slotIndex) ? SameGemTypeAlreadyInstalled : Success;
}

}  // namespace

void GearModel::SetGearPreset(int gearPresetIndex) {
    // Checked before the write, so a refused index leaves the current preset as it was.
    if (!GetAllGearPresets().Contains(gearPresetIndex)) {
        throw engine::ArgumentOutOfRangeError("gearPresetIndex",
                                              engine::Format("Invalid preset index {0}", gearPresetIndex));
    }
    _data.CurrentPresetIndex = gearPresetIndex;
}

engine::OrderedMap<int, GearPreset>& GearModel::GetAllGearPresets() {
    // A record without presets gets an empty map here, which is why even the reading methods are
    // not const.
    return OrCreate(_data.GearPresets);
}

GearPreset& GearModel::GetCurrentGearPreset() {
    return PresetAt(_data.CurrentPresetIndex, "CurrentPresetIndex");
}

GearPreset& GearModel::GetGearPreset(int presetIndex) {
    return PresetAt(presetIndex, "presetIndex");
}

GearData& GearModel::GetCurrentPresetGearData(GearType gearType) {
    return GetGearData(gearType, _data.CurrentPresetIndex);
}

GearData& GearModel::GetGearData(GearType gearType, int presetIndex) {
    GearPreset& preset = GetGearPreset(presetIndex);
    GearData* gear = FindGear(preset, gearType);
    // The new piece becomes part of the record, so merely asking for a piece can change what is
    // saved later.
    return gear ? *gear : preset.emplace_back(GearData{.GearType = gearType});
}

std::vector<std::string> GearModel::GetGearGems() {
    std::vector<std::string> gemIds;
    AppendGems(GetCurrentGearPreset(), gemIds);
    return gemIds;
}

std::vector<std::string> GearModel::GetGemsFromAllPresets() {
    std::vector<std::string> gemIds;
    for (const auto& [index, preset] : GetAllGearPresets()) {
        AppendGems(preset, gemIds);
    }
    return gemIds;
}

bool GearModel::IsGemAddedInAnyPreset(const std::string& gemId) {
    return engine::Contains(GetGemsFromAllPresets(), gemId);
}

bool GearModel::CanAddGemInEmptySlot(const hero::Gem& gem, int slotIndex, GemsManipulationResults& result) {
    // Adds the piece if the preset lacks it, so a later `AddGem` finds it. `result` is set whether
    // or not the gem fits.
    result = CheckAdding(GetCurrentPresetGearData(gem.ForGear()), gem, slotIndex);
    return result == Success;
}

bool GearModel::CanSwapGem(const hero::Gem& gem, int slotIndex, GemsManipulationResults& result) {
    result = CheckSwapping(GetCurrentPresetGearData(gem.ForGear()), gem, slotIndex);
    return result == Success;
}

void GearModel::AddGem(const hero::Gem& gem, int slotIndex) {
    // Throws when the preset has no such piece; `CanAddGemInEmptySlot` would have created it.
    GearData& gear = ExistingGear(GetCurrentGearPreset(), gem.ForGear());
    if (const GemsManipulationResults result = CheckAdding(gear, gem, slotIndex); result != Success) {
        const char* refusal = result == SlotIsNotEmpty ? "Gem is already installed: " : "Can't add gem: ";
        throw engine::ArgumentOutOfRangeError("gem", refusal + gem.ID());
    }
    gear.GemSlots.Add(slotIndex, gem.ID());
}

void GearModel::RemoveGem(const hero::Gem& gem) {
    RemoveGem(gem, _data.CurrentPresetIndex);
}

void GearModel::RemoveGem(const hero::Gem& gem, int presetIndex) {
    auto& slots = ExistingGear(GetGearPreset(presetIndex), gem.ForGear()).GemSlots;
    // A gem that is in no socket is passed over silently, but a missing piece or preset throws.
    if (const auto* slot =
            engine::FindIf(slots, [&](const auto& entry) { return entry.second == gem.ID(); })) {
        slots.Remove(slot->first);
    }
}

void GearModel::CheckUpgrade(GearType gearType, int totalUnlockedSlots) {
    const int presetCount = engine::Count(GetAllGearPresets());
    // Presets are visited by index from 0 to the count less one, so their keys must run without
    // gaps; a gap makes `GetGearData` throw.
    for (int index = 0; index < presetCount; ++index) {
        if (totalUnlockedSlots > GetGearData(gearType, index).MaxGemCount) {
            throw engine::ArgumentOutOfRangeError(
                "totalUnlockedSlots",
                "Failed to upgrade gear. Total unlocked slots value more than max available slots count.");
        }
    }
}

void GearModel::Upgrade(GearType gearType, int totalUnlockedSlots) {
    // Checks all presets before the first one changes; otherwise a limit broken in the last preset
    // would leave the earlier ones already upgraded.
    CheckUpgrade(gearType, totalUnlockedSlots);
    for (int index = 0; index < engine::Count(GetAllGearPresets()); ++index) {
        GearData& gear = GetGearData(gearType, index);
        Increase(gear.Level);
        // Never closes a socket: with 3 open and a total of 2, it stays at 3.
        gear.UnlockedGemSlots = std::max(gear.UnlockedGemSlots, totalUnlockedSlots);
    }
}

// `parameter` goes into the error, to tell a bad stored index from a bad argument.
GearPreset& GearModel::PresetAt(int index, std::string_view parameter) {
    GearPreset* preset = GetAllGearPresets().Find(index);
    if (!preset) {
        throw engine::ArgumentOutOfRangeError(parameter,
                                              engine::Format("Failed to get preset with index: {0}", index));
    }
    return *preset;
}

}  // namespace boot
