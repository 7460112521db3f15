#pragma once

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/InventoryData.h"

namespace boot {

/// The gems that the player owns, by id, and those not looked at yet.
class InventoryModel final : public RecordModel<InventoryData> {
public:
    using RecordModel::RecordModel;

    std::vector<std::string> GetGems() const { return _data.Gems; }
    std::vector<std::string> GetNewGems() const { return _data.NewGems; }
    bool IsNewGem(const std::string& gemId) const;

    /// Adds a copy and marks the gem as new.
    void AddGem(const std::string& gemId);
    /// Removes one copy and the gem's mark, even if other copies remain.
    void RemoveGem(const std::string& gemId);
    /// Tells whether the gem was marked.
    bool RemoveFromNewGems(const std::string& gemId);
};

}  // namespace boot
