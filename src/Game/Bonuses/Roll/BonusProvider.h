#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Bonuses/Kinds/Bonus.h"

namespace casting {
class AutoCaster;
}

namespace bonuses {

class BalanceController;
class BonusCalculator;
class BonusConfig;
class BonusesConfig;
class BonusFactory;

/// The bonus catalogue of a match: it knows what has been applied, and draws the cards of a window by
/// weight. It is empty until the match has started.
class BonusProvider final : public engine::Component {
public:
    /// Up to `rollBonusesCount` different bonuses, in the order drawn.
    BonusList RollBonuses(const BonusesSettingsConfig& bonusesSettingsConfig);
    /// What the latest roll drew from, in catalogue order.
    const BonusList& Candidates() const { return _bonusesCalculated; }

    void AddAppliedBonus(const BonusPtr& bonus);
    bool IsBonusApplied(const std::string& bonusId) const;
    std::vector<std::string> GetAppliedBonuses() const { return _appliedBonuses; }
    /// The bonuses that require this one, without those applied and the upgrades of spells not in the deck.
    BonusList GetUnlockingBonuses(const std::string& bonusId) const;

    /// New bonuses, one for each config; one that fails is null.
    BonusList CreateBonuses(const std::vector<engine::Ref<BonusConfig>>& bonusConfigs) const;
    /// A new bonus from the catalogue in force; null for an unknown id.
    BonusPtr CreateBonus(const std::string& bonusId) const;
    BonusList GetSecondChanceOptionOneBonuses() const;
    BonusList GetSecondChanceOptionTwoBonuses() const;

    /// The spells that have a tower in this match.
    std::vector<boot::SpellId> GetPlayerDeckSpells() const;
    /// The spells whose cards are not locked.
    static std::vector<boot::SpellId> GetPlayerSpellBookSpells();
    static int GetSpellEvolutionLevel(boot::SpellId spellId);

    engine::Event<BonusPtr> newAppliedBonusAdded;

private:
    void WhenCreated() override { Start(BuildCatalogue()); }

    engine::Routine BuildCatalogue();
    void IndexUnlocks(const BonusList& bonuses);
    void RecalculateBonuses(const BonusesSettingsConfig& settings);
    BonusList FilterBonuses() const;
    bool AreAllMet(const std::vector<OrCondition>& conditions) const;
    bool SuitsDeck(const Bonus& bonus) const;
    void UpdateBonusValues(const BonusList& bonuses, const BonusesSettingsConfig& settings) const;
    float GetPushDropFactor(const std::string& bonusId) const;
    void RollBonus(BonusList& result) const;
    bool HasRoomFor(BonusType bonusType, const BonusList& result) const;
    int GetMaxBonusTypeCount(BonusType bonusType) const;

    engine::Ref<BonusesConfig> bonusesConfig;
    engine::Ref<BonusFactory> bonusFactory;
    engine::Ref<BonusCalculator> bonusCalculator;
    engine::Ref<BalanceController> balanceController;
    engine::Ref<casting::AutoCaster> autoCaster;
    BonusList _bonusesAll;
    BonusList _bonusesCalculated;
    std::vector<std::string> _appliedBonuses;
    engine::OrderedMap<std::string, BonusList> _bonusUnlocks;  // by the id that they require
    engine::OrderedMap<std::string, PushBonusDropItem> _pushBonusDropItems;

    ENGINE_FIELDS(BonusProvider, bonusesConfig, bonusFactory, bonusCalculator, balanceController, autoCaster)
};

}  // namespace bonuses
