#pragma once

namespace casting {
class SpellConfig;
}  // namespace casting

namespace hero {

class IHasBalance;

/// What the player holds towards the upgrade of one card.
struct CardBalance {
    static CardBalance Of(const casting::SpellConfig& spell);
    void GiveTo(IHasBalance& view) const;

    int gold = 0;
    int individualShards = 0;
    int universalShards = 0;  // of the card's rarity
};

}  // namespace hero
