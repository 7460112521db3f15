#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Models/GearModel.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearProgression.h"

namespace hero {

/// The six pieces of the current preset, and the changes that the player makes to them. Every routine ends by
/// saving the gear record; a change that is not allowed is logged, and nothing is saved.
class PlayerGear final : public engine::Component {
public:
    int CurrentPresetIndex() const;
    /// Reads the pieces from the record again.
    void Initialize();

    /// Null for a type that the preset lacks. Valid until the next change.
    const Gear* TryGetGear(boot::GearType type);
    std::vector<Gear> GetPlayerGears();
    /// An entry for every socketed id, empty where the gem table lacks it.
    std::vector<std::optional<Gem>> GetAllGearGems() const;

    /// Null when the table has no such row.
    static const GearProgression* GetGearProgression(boot::GearType type, int level);
    /// 0 for a slot that no level opens.
    static int GetSlotUnlockLevel(boot::GearType type, int slotIndex);

    bool IsEmptySlot(boot::GearType type, int slotIndex);
    bool CanRemoveGem(boot::GearType type, int slotIndex) { return !IsEmptySlot(type, slotIndex); }
    bool CanAddGemInEmptySlot(const Gem& gem, boot::GearType gearType, int slotIndex,
                              boot::GemsManipulationResults& result);
    /// A gem that the table lacks keeps its slot.
    bool CanSwapGem(const Gem& gem, boot::GearType gearType, int slotIndex,
                    boot::GemsManipulationResults& result);
    /// Whichever of those two suits the slot.
    bool CanPlaceGem(const Gem& gem, boot::GearType gearType, int slotIndex);
    /// The row that `Upgrade` would reach; throws what would stop it.
    static const GearProgression& CheckUpgrade(boot::GearType type);

    /// Throws for an unknown preset.
    engine::Routine SetGearPreset(int presetIndex);
    engine::Routine AddGem(Gem gem, int slotIndex);
    engine::Routine SwapGem(Gem insertGem, int slotIndex);
    engine::Routine RemoveGem(Gem gem, int slotIndex);
    /// Raises the piece in every preset. `GearUpgradeService` takes the payment.
    engine::Routine Upgrade(boot::GearType type);

    engine::Event<> Upgraded;

private:
    engine::OrderedMap<boot::GearType, Gear>& Gears();
    Gear& ExistingGear(boot::GearType type);
    Gear MakeGear(const boot::GearData& data) const;
    void Socket(const Gem& gem, int slotIndex, std::string_view refusal);
    void Unsocket(const Gem& gem, int slotIndex);
    static void LogGearUpgrade(const Gear& gear, int totalUnlockedSlots);

    engine::Ref<GearKitsUIInfoCollection> gearKitsUIInfoCollection;
    engine::OrderedMap<boot::GearType, Gear> _playerGears;

    ENGINE_FIELDS(PlayerGear, gearKitsUIInfoCollection)
};

}  // namespace hero
