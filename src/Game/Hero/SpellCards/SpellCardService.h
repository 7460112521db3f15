#pragma once

#include <functional>
#include <optional>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace casting {
class SpellCollectionConfig;
}

namespace rewards {
class ProgressService;
}

namespace hero {

/// What a card's next upgrade would spend: its own shards first, and universal ones for the rest.
struct CardUpgradeCostCalculations {
    int GoldCost = 0;
    int TotalShardsBalance = 0;  // the two counts below together; never more than is required
    int TotalShardsRequired = 0;
    int IndividualShardsCount = 0;
    int UniversalShardsCount = 0;
    bool CanUpgrade = false;
};

/// The player's spell cards: what their upgrades cost, and the upgrading and unlocking of them.
class SpellCardService final : public engine::Component {
public:
    /// In the catalogue's order, without the special spells.
    const std::vector<engine::Ref<SpellCard>>& SpellCards() const { return _spellCards; }
    /// An empty link for a spell without a card.
    engine::Ref<SpellCard> GetSpellCard(boot::SpellId spellId) const;
    engine::Ref<casting::SpellCollectionConfig> SpellCollectionConfig() const { return spells; }

    CardUpgradeCostCalculations CalculateCardUpgradeCost(const SpellCard& spellCard) const;
    bool IsAnyForUpgrade() const { return CountForUpgrade() > 0; }
    int CountForUpgrade() const;
    /// The smaller of the two; throws for a negative balance.
    static int GetShardsToSpendCount(int balance, int shardsRequired);

    /// Pays and upgrades before its first wait. If it cannot, it logs an error and does not call back.
    engine::Routine UpgradeCard(engine::Ref<SpellCard> spellCard, std::function<void()> callback);
    /// Also puts the card into the first empty deck slot. It does nothing for a card that is owned.
    engine::Routine UnlockCard(boot::SpellId spellId);

    /// The owned cards of that rarity that are below their top level, whatever the player can afford.
    std::vector<boot::SpellId> GetAvailableSpellsToUpgrade(boot::RareType rareType) const;
    /// One of them, at random.
    std::optional<boot::SpellId> TryGetSpellToUpgrade(boot::RareType rareType) const;

    static void LogSpendResources(boot::SpellId spellId, int goldCount, int uniShardsCount,
                                  int indiShardsCount, boot::RareType rareType);

    engine::Event<engine::Ref<SpellCard>> SpellUpgraded;

private:
    void WhenCreated() override;

    engine::Ref<casting::SpellCollectionConfig> spells;
    engine::Ref<rewards::ProgressService> progressService;
    std::vector<std::shared_ptr<SpellCard>> _ownedCards;
    std::vector<engine::Ref<SpellCard>> _spellCards;

    ENGINE_FIELDS(SpellCardService, spells, progressService)
};

}  // namespace hero
