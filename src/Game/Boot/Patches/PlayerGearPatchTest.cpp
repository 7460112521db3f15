/*
 * Opens every gem socket in all gear presets, whatever the gear's level, and puts a randomly
 * picked common gem in each. Every picked gem is also added to the inventory, so Launch changes
 * two models and Save has to write both, the gear first.
 */
#include "Game/Boot/Patches/PlayerGearPatchTest.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {
namespace {

void Fill(GearData& gear, const std::vector<hero::GemRow>& gems) {
    gear.UnlockedGemSlots = gear.MaxGemCount;
    for (int slot = 0; slot < gear.MaxGemCount; ++slot) {
        const std::string& gemId = engine::GameRandom().Pick(gems).id;
        GameDataService::Instance().InventoryModel().AddGem(gemId);
        gear.GemSlots[slot] = gemId;
    }
}

}  // namespace

ENGINE_REGISTER(PlayerGearPatchTest)

bool PlayerGearPatchTest::Launch() {
    const GameDataService& data = GameDataService::Instance();
    std::vector<hero::GemRow> gems = data.Gems().Values();
    std::erase_if(gems, [](const hero::GemRow& gem) { return gem.rarity != RareType::Common; });
    for (auto& [index, preset] : data.GearModel().GetAllGearPresets()) {
        for (GearData& gear : preset) {
            // Guarded piece by piece, so an error while filling one does not keep the rest from
            // being filled.
            engine::Guarded([&] { Fill(gear, gems); });
        }
    }
    return true;
}

engine::Routine PlayerGearPatchTest::Save() {
    co_await GameDataService::Instance().GearModel().ApplyChanges();
    co_await GameDataService::Instance().InventoryModel().ApplyChanges();
}

}  // namespace boot
