/*
 * Keeps one list entry for each owned copy of a gem, but a single mark for each new id.
 */
#include "Game/Boot/GameData/Models/InventoryModel.h"

#include "Engine/Core/Checked.h"

namespace boot {

bool InventoryModel::IsNewGem(const std::string& gemId) const {
    return engine::Contains(_data.NewGems, gemId);
}

void InventoryModel::AddGem(const std::string& gemId) {
    _data.Gems.push_back(gemId);
    // Adding the same id twice gives two copies and one mark, so one removal clears it.
    if (!IsNewGem(gemId)) {
        _data.NewGems.push_back(gemId);
    }
}

void InventoryModel::RemoveGem(const std::string& gemId) {
    engine::RemoveFirst(_data.Gems, gemId);
    RemoveFromNewGems(gemId);
}

bool InventoryModel::RemoveFromNewGems(const std::string& gemId) {
    return engine::RemoveFirst(_data.NewGems, gemId);
}

}  // namespace boot
