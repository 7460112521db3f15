#pragma once

#include <span>

#include "Game/Hero/GemsSystem/Inventory.h"

namespace hero {

/// Turns spare gems of one rarity and one gear type into a random gem of the next rarity.
class GemMerger final : public engine::Component {
public:
    /// The packs with enough gems for a merge.
    std::vector<GemMergePack> GetGemPacksToMerge() const;
    /// Merges all of those and saves the inventory. What it makes is left for the next run.
    engine::Routine MergeRoutine();

    void MergePack(const GemMergePack& pack);
    /// The new gem is for the same gear type if the table has one. Throws for the highest rarity.
    void MergeGems(boot::RareType rareType, boot::GearType gearType, std::span<const Gem> gems);

private:
    engine::Ref<Inventory> inventory;
    int requiredGemsToMerge = 5;

    ENGINE_FIELDS(GemMerger, inventory, requiredGemsToMerge)
};

}  // namespace hero
