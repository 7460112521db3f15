/*
 * Stands between the game and the saved inventory model: edits go to the model and raise
 * `InventoryChanged`, and reads turn its ids into gems. Adding and removing do not save, so a
 * caller can make several edits and then run `ApplyChanges` once.
 */
#include "Game/Hero/GemsSystem/Inventory.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Hero/GemsSystem/GemProvider.h"

namespace hero {

ENGINE_REGISTER(Inventory)

namespace {

boot::InventoryModel& Model() {
    return boot::GameDataService::Instance().InventoryModel();
}

// Takes away one copy for each socketed id, not all equal ones: with A, A and B owned and A
// socketed, A and B remain. It edits a copy of the id list, so the model is untouched.
std::vector<Gem> GemsWithout(const std::vector<std::string>& socketedIds) {
    std::vector<std::string> ids = Model().GetGems();
    for (const std::string& socketed : socketedIds) {
        engine::RemoveFirst(ids, socketed);
    }
    return GemProvider::CreateGems(ids);
}

}  // namespace

void Inventory::AddGem(const std::string& id) {
    Model().AddGem(id);
    InventoryChanged.Raise();
}

void Inventory::RemoveGem(const std::string& id) {
    Model().RemoveGem(id);
    InventoryChanged.Raise();
}

bool Inventory::TryRemoveFromNew(const std::string& id) {
    const bool wasNew = Model().RemoveFromNewGems(id);
    if (wasNew) {
        InventoryChanged.Raise();
    }
    return wasNew;
}

void Inventory::MarkAsSeen(const std::string& id) {
    // A gem that was already seen causes no save.
    if (TryRemoveFromNew(id)) {
        Start(ApplyChanges());
    }
}

engine::Routine Inventory::ApplyChanges() {
    co_await Model().ApplyChanges();
}

bool Inventory::IsNewGem(const std::string& id) {
    return Model().IsNewGem(id);
}

int Inventory::GetNewGemsCount() {
    return engine::Count(Model().GetNewGems());
}

std::vector<std::string> Inventory::GetAllGemIds() {
    return Model().GetGems();
}

std::vector<Gem> Inventory::GetGearPresetGems() const {
    // Only the current preset counts here, so a gem socketed in another preset still shows in the
    // bag.
    return GemsWithout(boot::GameDataService::Instance().GearModel().GetGearGems());
}

std::vector<GemMergePack> Inventory::GetGemsToMerge() const {
    std::vector<GemMergePack> packs;
    // Gems of all presets are held back, so that a merge does not use up one that another preset
    // needs.
    for (Gem& gem : GemsWithout(boot::GameDataService::Instance().GearModel().GetGemsFromAllPresets())) {
        // Mythic gems enter no pack, so the merger is never asked to raise them.
        if (gem.Rarity() == boot::RareType::Mythic) {
            continue;
        }
        GemMergePack* pack = engine::FindIf(packs, [&](const GemMergePack& other) {
            return other.GearType == gem.ForGear() && other.RareType == gem.Rarity();
        });
        if (!pack) {
            // A new pack can move the others in memory, so the pointer is used at once and looked
            // up afresh for the next gem.
            pack = &packs.emplace_back(GemMergePack{.GearType = gem.ForGear(), .RareType = gem.Rarity()});
        }
        pack->Gems.push_back(std::move(gem));
    }
    return packs;
}

}  // namespace hero
