/*
 * Keeps the bonuses of a match and draws a hand of them by weight. `BuildCatalogue` fills
 * `_bonusesAll` once the level has started. `RollBonuses` then filters that list, sets new chances
 * on what remains and draws from it. `AddAppliedBonus` feeds the filter: the recorded ids open
 * bonuses that require them, close those they lock, and retire one-time bonuses. The lists share
 * the same bonus objects, so a chance set for a roll shows in the catalogue too.
 */
#include "Game/Bonuses/Roll/BonusProvider.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Bonuses/Configs/BonusesConfig.h"
#include "Game/Bonuses/Kinds/BonusFactory.h"
#include "Game/Bonuses/Kinds/CastleBonuses.h"
#include "Game/Bonuses/Kinds/UnlockSpellBonus.h"
#include "Game/Bonuses/Roll/BalanceController.h"
#include "Game/Bonuses/Roll/BonusCalculator.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Initializations/LevelStartup.h"

namespace bonuses {

namespace {

// A draw can miss, since the cards already drawn stay in its total.
constexpr int MaxDraws = 1000;

int PlayerLevel() {
    return boot::GameDataService::Instance().PlayerProgress().Level();
}

}  // namespace

ENGINE_REGISTER(BonusProvider)

BonusList BonusProvider::RollBonuses(const BonusesSettingsConfig& bonusesSettingsConfig) {
    // A failure here doesn't stop the roll: `_bonusesCalculated` is replaced in the last step, so
    // the draw falls back on the previous candidates.
    engine::Guarded([&] { RecalculateBonuses(bonusesSettingsConfig); });
    BonusList result;
    int draws = 0;
    // Misses count as draws too, so when there are fewer suitable bonuses than places, the loop
    // ends at `MaxDraws` and the hand comes back short.
    do {
        RollBonus(result);
    } while (engine::Count(result) < bonusesSettingsConfig.rollBonusesCount && ++draws < MaxDraws);
    return result;
}

void BonusProvider::AddAppliedBonus(const BonusPtr& bonus) {
    // The id is kept once, but the event goes out on every call, as a repeatable bonus can be
    // applied again.
    if (!IsBonusApplied(bonus->Id)) {
        _appliedBonuses.push_back(bonus->Id);
    }
    newAppliedBonusAdded.Raise(bonus);
}

bool BonusProvider::IsBonusApplied(const std::string& bonusId) const {
    return engine::Contains(_appliedBonuses, bonusId);
}

BonusList BonusProvider::GetUnlockingBonuses(const std::string& bonusId) const {
    BonusList bonuses = _bonusUnlocks.ValueOr(bonusId);
    std::erase_if(bonuses, [this](const BonusPtr& bonus) {
        const auto upgrade = std::dynamic_pointer_cast<SpellBonus>(bonus);
        return IsBonusApplied(bonus->Id) || (upgrade && !autoCaster->GetSpellTower(upgrade->GetSpellId()));
    });
    return bonuses;
}

BonusList BonusProvider::CreateBonuses(const BonusConfigList& bonusConfigs) const {
    BonusList bonuses;
    for (const engine::Ref<BonusConfig>& config : bonusConfigs) {
        bonuses.push_back(bonusFactory->CreateBonus(config));
    }
    return bonuses;
}

BonusPtr BonusProvider::CreateBonus(const std::string& bonusId) const {
    const engine::Ref<BonusConfig> config = bonusesConfig->GetBonusCollectionVariant()->FindBonus(bonusId);
    return config ? bonusFactory->CreateBonus(config) : nullptr;
}

BonusList BonusProvider::GetSecondChanceOptionOneBonuses() const {
    return CreateBonuses(bonusesConfig->secondChanceOptionOne);
}

BonusList BonusProvider::GetSecondChanceOptionTwoBonuses() const {
    return CreateBonuses(bonusesConfig->secondChanceOptionTwo);
}

std::vector<boot::SpellId> BonusProvider::GetPlayerDeckSpells() const {
    return autoCaster->GetPlayerSpells();
}

std::vector<boot::SpellId> BonusProvider::GetPlayerSpellBookSpells() {
    std::vector<boot::SpellId> spells;
    for (const boot::CardProgressData& card : boot::GameDataService::Instance().CardProgress().Cards()) {
        if (card.State != boot::CardState::Locked) {
            spells.push_back(card.SpellId);
        }
    }
    return spells;
}

int BonusProvider::GetSpellEvolutionLevel(boot::SpellId spellId) {
    return boot::GameDataService::Instance().CardProgress().GetCardProgress(spellId).Level;
}

engine::Routine BonusProvider::BuildCatalogue() {
    co_await engine::Until([] { return boot::CoreGameContext::Instance()->LevelStartup()->IsInitialized(); });
    BonusList bonuses = CreateBonuses(bonusesConfig->GetBonusCollectionVariant()->bonuses);
    // Has to come before the move, which empties the local list. A null bonus is refused here, so
    // it doesn't reach `_bonusesAll`.
    IndexUnlocks(bonuses);
    _bonusesAll = std::move(bonuses);
}

void BonusProvider::IndexUnlocks(const BonusList& bonuses) {
    for (const BonusPtr& bonus : bonuses) {
        for (const OrCondition& condition : engine::Require(bonus, "bonus").RequiredBonuses) {
            for (const std::string& id : condition.bonusId) {
                // One id can stand in several conditions of the same bonus, which is to be listed
                // once.
                if (!engine::Contains(_bonusUnlocks[id], bonus)) {
                    _bonusUnlocks[id].push_back(bonus);
                }
            }
        }
    }
}

void BonusProvider::RecalculateBonuses(const BonusesSettingsConfig& settings) {
    // Filled at the first roll and kept, so later rolls use the items of those first settings. The
    // map is built aside, so a failure midway leaves the field empty and the next roll tries
    // again.
    if (_pushBonusDropItems.empty()) {
        engine::OrderedMap<std::string, PushBonusDropItem> items;
        for (const PushBonusDropItem& item : settings.pushBonusDropConfig->pushBonusDropItems) {
            items.Add(item.bonusId, item);
        }
        _pushBonusDropItems = std::move(items);
    }
    BonusList candidates = FilterBonuses();
    UpdateBonusValues(candidates, settings);
    _bonusesCalculated = std::move(candidates);
}

BonusList BonusProvider::FilterBonuses() const {
    BonusList bonuses = _bonusesAll;
    std::erase_if(bonuses, [this](const BonusPtr& bonus) {
        const bool isUsedUp = bonus->IsOnetimeBonus && IsBonusApplied(bonus->Id);
        const bool isUnlocked = PlayerLevel() >= bonus->MinLevel && AreAllMet(bonus->RequiredBonuses);
        // `AreAllMet` is true for an empty list. That suits requirements, where none means open,
        // but a bonus without lock conditions would count as locked, hence the test for empty.
        const bool isLocked = !bonus->LockBonusConditions.empty() && AreAllMet(bonus->LockBonusConditions);
        return bonus->IsPermanent || isUsedUp || !isUnlocked || isLocked || !SuitsDeck(*bonus);
    });
    return bonuses;
}

bool BonusProvider::AreAllMet(const std::vector<OrCondition>& conditions) const {
    // Conditions are joined by "and", the ids within one by "or": {a, b} and {c} are met by b with
    // c, but not by a with b.
    return std::ranges::all_of(conditions, [this](const OrCondition& condition) {
        return std::ranges::any_of(condition.bonusId,
                                   [this](const std::string& id) { return IsBonusApplied(id); });
    });
}

bool BonusProvider::SuitsDeck(const Bonus& bonus) const {
    const auto* spellBonus = dynamic_cast<const SpellBonusBase*>(&bonus);
    if (!spellBonus) {
        return true;
    }
    const boot::SpellId spellId = spellBonus->GetSpellId();
    // A spell outside the deck can be offered only as an unlock, and only if its card is not
    // locked and `CanAddSpell` agrees. One in the deck gets other bonuses instead, within a range
    // of levels that leaves out its end: 2 and 4 admit levels 2 and 3.
    if (!engine::Contains(GetPlayerDeckSpells(), spellId)) {
        return IsUnlockSpellBonus(bonus) && engine::Contains(GetPlayerSpellBookSpells(), spellId) &&
               autoCaster->CanAddSpell();
    }
    const int level = GetSpellEvolutionLevel(spellId);
    return !IsUnlockSpellBonus(bonus) && spellBonus->UnlockSpellLevel <= level &&
           level < spellBonus->LockSpellLevel;
}

void BonusProvider::UpdateBonusValues(const BonusList& bonuses, const BonusesSettingsConfig& settings) const {
    const float healthFactor =
        bonusCalculator->CalculateHealthBonusFactor(settings.bonusChance->healthBonusSettings);
    for (const BonusPtr& bonus : bonuses) {
        // Starts from the base each time, so the factors of earlier rolls don't pile up. A strong
        // bonus with a base of 10, a balance factor of 1.5 and a push factor of 2 gets 30.
        float chance = bonus->BaseBonusChance;
        if (std::dynamic_pointer_cast<HealthBonus>(bonus)) {
            chance *= healthFactor;
        }
        if (bonus->IsStrongBonus) {
            chance *= balanceController->CalculateBonusChanceFactor();
        }
        bonus->SetBonusChance(GetPushDropFactor(bonus->Id) * chance);
    }
}

float BonusProvider::GetPushDropFactor(const std::string& bonusId) const {
    const PushBonusDropItem* item = _pushBonusDropItems.Find(bonusId);
    const int matchLevel = boot::CoreGameContext::Instance()->ExperienceController()->CurrentLevel();
    // Both limits include their own value. Past either one, or without an item, the weight is left
    // alone.
    return item && item->maxPlayerLevel >= PlayerLevel() && item->maxWave >= matchLevel ? item->factor : 1;
}

void BonusProvider::RollBonus(BonusList& result) const {
    float total = 0;
    // The total counts every candidate, but the walk below skips cards already in hand and active
    // continuous ones. With weights 1, 2 and 3 and the first in hand, the total is 6 while the
    // walk ends at 5, so a roll of 5.5 draws nothing and `RollBonuses` tries again.
    for (const BonusPtr& bonus : _bonusesCalculated) {
        total += bonus->BonusChance();
    }
    const float roll = engine::GameRandom().Range(0.f, total);
    const std::vector<std::string> active =
        boot::CoreGameContext::Instance()->GameState().BonusesData.GetActiveContinuousBonuses();
    float sum = 0;
    for (const BonusPtr& bonus : _bonusesCalculated) {
        if (engine::Contains(result, bonus) || engine::Contains(active, bonus->Id)) {
            continue;
        }
        // When the roll lands on a card whose type is full, `sum` stays as it is and the next card
        // is tested from the same point.
        if (roll > sum + bonus->BonusChance()) {
            sum += bonus->BonusChance();
        } else if (HasRoomFor(bonus->BonusType, result)) {
            result.push_back(bonus);
            return;
        }
    }
}

bool BonusProvider::HasRoomFor(BonusType bonusType, const BonusList& result) const {
    const auto count = std::ranges::count(result, bonusType, &Bonus::BonusType);
    // The first card of a type is let in without a look at the settings, so even a limit of 0
    // allows one.
    return count == 0 || count < GetMaxBonusTypeCount(bonusType);
}

int BonusProvider::GetMaxBonusTypeCount(BonusType bonusType) const {
    for (const BonusTypeSetting& setting : bonusesConfig->bonusTypeSettings) {
        if (setting.bonusType == bonusType) {
            return setting.maxBonusCountInRole;
        }
    }
    common::Logger::LogError(this,
                             engine::Format("Failed to get bonus settings for bonus type: {0}", bonusType));
    return 1;
}

}  // namespace bonuses
