/*
 * Keeps the current preset's pieces as ready-made Gear objects, built from the saved record and
 * the gem and progression tables, and changes cache and record together. Gears() fills the cache
 * on first use. Gem changes and upgrades run inside ChangeAndSave, which saves only when nothing
 * was thrown, while SetGearPreset lets exceptions through to its caller. A new operation that
 * alters the record must update the cache too, or the two drift apart.
 */
#include "Game/Hero/GearSystem/PlayerGear.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/GemsSystem/GemProvider.h"

namespace hero {

using boot::GameDataService;
using boot::GearType;
using boot::GemsManipulationResults;

ENGINE_REGISTER(PlayerGear)

namespace {

boot::GearModel& Model() {
    return GameDataService::Instance().GearModel();
}

// Slot numbers in the row count from 1, so the highest one is also the total: a row that opens
// slots 2 and 3 gives 3. A row that opens none keeps the total already in the record.
int TotalUnlockedSlots(const GearProgression& row) {
    return row.unlockSlotIndexes.empty() ? Model().GetCurrentPresetGearData(row.type).UnlockedGemSlots
                                         : std::ranges::max(row.unlockSlotIndexes);
}

// A throw skips the save but rolls nothing back, so a change should finish its checks before it
// modifies anything. The lambdas passed in refer to their caller's coroutine frame, which stays
// alive because the caller awaits this routine at once.
template <class Change>
engine::Routine ChangeAndSave(Change change) {
    if (engine::Guarded(change)) {
        co_await Model().ApplyChanges();
    }
}

}  // namespace

int PlayerGear::CurrentPresetIndex() const {
    return Model().GetCurrentGearPresetIndex();
}

void PlayerGear::Initialize() {
    _playerGears.Clear();
    for (const boot::GearData& data : Model().GetCurrentGearPreset()) {
        _playerGears[data.GearType] = MakeGear(data);
    }
}

const Gear* PlayerGear::TryGetGear(GearType type) {
    return Gears().Find(type);
}

std::vector<Gear> PlayerGear::GetPlayerGears() {
    return Gears().Values();
}

std::vector<std::optional<Gem>> PlayerGear::GetAllGearGems() const {
    std::vector<std::optional<Gem>> gems;
    std::ranges::transform(Model().GetGearGems(), std::back_inserter(gems), &GemProvider::CreateGem);
    return gems;
}

// Either lookup may miss, the type or the level. Asking for the level after the last one gives
// null, which is how GearUpgradeService recognises the top.
const GearProgression* PlayerGear::GetGearProgression(GearType type, int level) {
    const auto* levels = GameDataService::Instance().GearProgressions().Find(type);
    return levels ? levels->Find(level) : nullptr;
}

int PlayerGear::GetSlotUnlockLevel(GearType type, int slotIndex) {
    return GameDataService::Instance().GetSlotUnlockLevel(type, slotIndex);
}

bool PlayerGear::IsEmptySlot(GearType type, int slotIndex) {
    return ExistingGear(type).IsEmptySlot(slotIndex);
}

bool PlayerGear::CanAddGemInEmptySlot(const Gem& gem, GearType gearType, int slotIndex,
                                      GemsManipulationResults& result) {
    // Set before the test, because a gem for another type never reaches the model and the result
    // would otherwise keep the caller's old value.
    result = GemsManipulationResults::WrongGearType;
    return gem.ForGear() == gearType && Model().CanAddGemInEmptySlot(gem, slotIndex, result);
}

bool PlayerGear::CanSwapGem(const Gem& gem, GearType gearType, int slotIndex,
                            GemsManipulationResults& result) {
    result = GemsManipulationResults::WrongGearType;
    if (gem.ForGear() != gearType || !Model().CanSwapGem(gem, slotIndex, result)) {
        return false;
    }
    // A gem that the table lacks can't be taken out, and the slot shows empty.
    if (!ExistingGear(gearType).GemAt(slotIndex)) {
        result = GemsManipulationResults::SlotIsEmpty;
        return false;
    }
    return true;
}

// A locked slot is not an empty one, so it takes the swap path. With 2 unlocked slots and a gem in
// slot 0, slot 1 gets the add check, while slots 0 and 2 get the swap check.
bool PlayerGear::CanPlaceGem(const Gem& gem, GearType gearType, int slotIndex) {
    GemsManipulationResults result{};
    return IsEmptySlot(gearType, slotIndex) ? CanAddGemInEmptySlot(gem, gearType, slotIndex, result)
                                            : CanSwapGem(gem, gearType, slotIndex, result);
}

const GearProgression& PlayerGear::CheckUpgrade(GearType type) {
    const int level = Model().GetCurrentPresetGearData(type).Level;
    // At the largest int, adding 1 would overflow. The saturated sum equals the level itself, and
    // the test below turns down a row that is no higher.
    const GearProgression& row =
        engine::Require(GetGearProgression(type, engine::SaturatingAdd(level, 1)), "progression");
    if (level >= row.level) {
        throw engine::ArgumentOutOfRangeError("Level", "Invalid progression.");
    }
    Model().CheckUpgrade(type, TotalUnlockedSlots(row));
    return row;
}

engine::Routine PlayerGear::SetGearPreset(int presetIndex) {
    // The record switches first, because Initialize reads whichever preset is current. If the
    // switch throws, the cache still holds the old pieces.
    Model().SetGearPreset(presetIndex);
    Initialize();
    co_await Model().ApplyChanges();
}

engine::Routine PlayerGear::AddGem(Gem gem, int slotIndex) {
    co_await ChangeAndSave([&] { Socket(gem, slotIndex, "Cant add gem: {0}. For gear: {1}"); });
}

engine::Routine PlayerGear::SwapGem(Gem insertGem, int slotIndex) {
    co_await ChangeAndSave([&] {
        const GearType type = insertGem.ForGear();
        if (GemsManipulationResults result{}; !CanSwapGem(insertGem, type, slotIndex, result)) {
            throw engine::InvalidOperationError(
                engine::Format("Cant Swap gem: {0}. For gear: {1}", result, type));
        }
        // The old gem must leave first, as Socket accepts only an empty slot. CanSwapGem has
        // already ruled out an empty entry, so the dereference holds, and GemAt returns a copy
        // that survives the removal of that entry.
        Unsocket(*ExistingGear(type).GemAt(slotIndex), slotIndex);
        Socket(insertGem, slotIndex, "Cant Add(swapping) gem: {0}. For gear: {1}");
    });
}

engine::Routine PlayerGear::RemoveGem(Gem gem, int slotIndex) {
    co_await ChangeAndSave([&] { Unsocket(gem, slotIndex); });
}

engine::Routine PlayerGear::Upgrade(GearType type) {
    co_await ChangeAndSave([&] {
        // Checked again here, so that a call which does not come through GearUpgradeService is
        // covered as well.
        const int totalUnlockedSlots = TotalUnlockedSlots(CheckUpgrade(type));
        Model().Upgrade(type, totalUnlockedSlots);
        // Built after the model's upgrade, since MakeGear takes the new level from the record.
        const Gear& gear = Gears()[type] = MakeGear(Model().GetCurrentPresetGearData(type));
        LogGearUpgrade(gear, totalUnlockedSlots);
        engine::Guarded([&] { Upgraded.Raise(); });  // a listener must not prevent the save
    });
}

// An empty map stands for "not loaded yet", so every access to the pieces should go through here.
engine::OrderedMap<GearType, Gear>& PlayerGear::Gears() {
    if (_playerGears.empty()) {
        Initialize();
    }
    return _playerGears;
}

Gear& PlayerGear::ExistingGear(GearType type) {
    return engine::Require(Gears().Find(type), "gear");
}

// Level and attack come from the table row, slots and gems from the record. The attack is rounded
// to a whole percent, so 12.6 becomes 13.
Gear PlayerGear::MakeGear(const boot::GearData& data) const {
    const GearProgression& row =
        engine::Require(GetGearProgression(data.GearType, data.Level), "progression");
    Gear gear{.Type = data.GearType,
              .Level = row.level,
              .Attack = engine::RoundToInt(row.attack),
              .UnlockedGemSlots = data.UnlockedGemSlots,
              .GearUIInfo = gearKitsUIInfoCollection->GetGearUIInfo(data.GearKitType, data.GearType)};
    for (const auto& [slotIndex, id] : data.GemSlots) {
        // An id that the gem table lacks is still added, as an empty entry. The slot then counts
        // as taken in IsEmptySlot, in line with the record.
        gear.GemSlots.Add(slotIndex, GemProvider::CreateGem(id));
    }
    return gear;
}

void PlayerGear::Socket(const Gem& gem, int slotIndex, std::string_view refusal) {
    if (GemsManipulationResults result{}; !Model().CanAddGemInEmptySlot(gem, slotIndex, result)) {
        throw engine::InvalidOperationError(engine::Format(refusal, result, gem.ForGear()));
    }
    // The cache goes first: ExistingGear throws for a missing piece, and the record is then still
    // untouched.
    ExistingGear(gem.ForGear()).GemSlots[slotIndex] = gem;
    Model().AddGem(gem, slotIndex);
}

// The cache is cleared by slot but the record by gem, so the caller must pass the gem that really
// sits in that slot.
void PlayerGear::Unsocket(const Gem& gem, int slotIndex) {
    ExistingGear(gem.ForGear()).GemSlots.Remove(slotIndex);
    Model().RemoveGem(gem);
}

void PlayerGear::LogGearUpgrade(const Gear& gear, int totalUnlockedSlots) {
    engine::Guarded([&] {
        const std::vector<int>& stages = GameDataService::Instance().Player().CompletedStages();
        // std::ranges::max needs at least one element. The guard keeps this throw from reaching
        // ChangeAndSave, where it would prevent the save.
        if (stages.empty()) {
            throw engine::InvalidOperationError("No stage has been completed.");
        }
        common::Logger::Send(common::GearUpgradeEvent(gear.Type, gear.Level, gear.Attack, totalUnlockedSlots,
                                                      std::ranges::max(stages)));
    });
}

}  // namespace hero
