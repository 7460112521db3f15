#pragma once

#include <vector>

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/GearProgressionsData.h"

namespace hero {
class Gem;
}

namespace boot {

/// Whether a gem can go into a socket, or why not.
enum class GemsManipulationResults {
    Undefined = 0,
    Success = 1,
    SlotIsNotEmpty = 2,
    SlotIsEmpty = 3,
    MaxGemCount = 4,
    SameGemIdAlreadyInstalled = 5,
    SameGemTypeAlreadyInstalled = 6,
    GearTypeIsNotExists = 7,
    WrongGearType = 8,
    SlotIsLocked = 9
};
ENGINE_ENUM(GemsManipulationResults, Undefined, Success, SlotIsNotEmpty, SlotIsEmpty, MaxGemCount,
            SameGemIdAlreadyInstalled, SameGemTypeAlreadyInstalled, GearTypeIsNotExists, WrongGearType,
            SlotIsLocked)

/// The gear presets, the pieces' levels and the socketed gems. Presets and entries are live, and valid as
/// long as the model. An unknown preset index throws.
class GearModel final : public RecordModel<GearProgressionsData> {
public:
    using RecordModel::RecordModel;

    int GetCurrentGearPresetIndex() const { return _data.CurrentPresetIndex; }
    void SetGearPreset(int gearPresetIndex);
    engine::OrderedMap<int, GearPreset>& GetAllGearPresets();
    GearPreset& GetCurrentGearPreset();
    GearPreset& GetGearPreset(int presetIndex);

    /// These two add a new piece to a preset that lacks it.
    GearData& GetCurrentPresetGearData(GearType gearType);
    GearData& GetGearData(GearType gearType, int presetIndex);

    /// The ids of the gems socketed in the current preset.
    std::vector<std::string> GetGearGems();
    /// The same for all presets; a gem counts once for each preset that uses it.
    std::vector<std::string> GetGemsFromAllPresets();
    bool IsGemAddedInAnyPreset(const std::string& gemId);

    // These work on the gem's own gear piece in the current preset.
    bool CanAddGemInEmptySlot(const hero::Gem& gem, int slotIndex, GemsManipulationResults& result);
    bool CanSwapGem(const hero::Gem& gem, int slotIndex, GemsManipulationResults& result);
    /// Throws unless `CanAddGemInEmptySlot` allows it.
    void AddGem(const hero::Gem& gem, int slotIndex);
    void RemoveGem(const hero::Gem& gem);

    void RemoveGem(const hero::Gem& gem, int presetIndex);

    /// Throws what `Upgrade` would.
    void CheckUpgrade(GearType gearType, int totalUnlockedSlots);
    /// Raises the piece by one level and opens sockets up to that number: in every preset, or in none.
    void Upgrade(GearType gearType, int totalUnlockedSlots);

private:
    GearPreset& PresetAt(int index, std::string_view parameter);
};

}  // namespace boot
