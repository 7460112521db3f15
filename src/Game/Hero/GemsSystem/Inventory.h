#pragma once

#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Hero/GemsSystem/Gem.h"

namespace hero {

/// Spare gems that may merge with each other.
struct GemMergePack {
    boot::GearType GearType{};
    boot::RareType RareType{};
    std::vector<Gem> Gems;
};

/// The gems that the player owns, socketed ones included. Change it, then run `ApplyChanges` to save.
class Inventory final : public engine::Component {
public:
    void AddGem(const std::string& id);
    void RemoveGem(const std::string& id);
    /// Marks a gem as seen, and tells whether it was new.
    bool TryRemoveFromNew(const std::string& id);
    /// The same, saving the change by itself.
    void MarkAsSeen(const std::string& id);
    engine::Routine ApplyChanges();

    static bool IsNewGem(const std::string& id);
    static int GetNewGemsCount();
    /// An id for each copy.
    static std::vector<std::string> GetAllGemIds();
    /// The bag: the copies that the current preset has not socketed.
    std::vector<Gem> GetGearPresetGems() const;
    /// What is left once a copy is held back for every socket of every preset, without the highest rarity.
    std::vector<GemMergePack> GetGemsToMerge() const;

    engine::Event<> InventoryChanged;
};

}  // namespace hero
