/*
 * Prices, pays for and records the upgrades of spell cards, and unlocks new ones. WhenCreated
 * builds a card for each ordinary spell, and the lookups and counts search that list. The count of
 * upgradable cards and the upgrade itself both rest on CalculateCardUpgradeCost, so they agree on
 * what is affordable. Balances, levels and deck slots live in the models of GameDataService, where
 * a change is made first and then saved with ApplyChanges.
 */
#include "Game/Hero/SpellCards/SpellCardService.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Strings.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Haptic/HapticController.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Rewards/Progressions/ProgressService.h"

namespace hero {

using boot::CardState;
using boot::CurrencyType;
using boot::GameDataService;
using boot::SpellId;
using common::Logger;
using rewards::ResourceHelper;

ENGINE_REGISTER(SpellCardService)

namespace {

// A card in another state cannot be upgraded, however much the player holds.
bool CanGrow(const SpellCard& card) {
    return card.CardProgress.State == CardState::CanLevelUp || card.CardProgress.State == CardState::Unlocked;
}

void LogCardLevel(const casting::SpellConfig& spell, int level, int uniShardsUsed) {
    Logger::Send(common::CardUpgradeEvent(engine::Time::UtcNowMs(), engine::EnumName(spell.id),
                                          engine::EnumName(spell.Rarity().rareType), level, uniShardsUsed,
                                          "Done"));
}

}  // namespace

void SpellCardService::WhenCreated() {
    for (const engine::Ref<casting::SpellConfig>& spell : spells->spells) {
        if (!spell->isSpecialSpell) {
            // The card keeps this reference and not a copy, so level and state changes in the
            // record show up in it at once.
            const boot::CardProgressData& progress =
                GameDataService::Instance().CardProgress().GetCardProgress(spell->id);
            // The shared pointers in _ownedCards keep the cards alive, and _spellCards holds the
            // links that are given out. Both grow together and so share one order.
            _spellCards.emplace_back(_ownedCards.emplace_back(std::make_shared<SpellCard>(spell, progress)));
        }
    }
}

engine::Ref<SpellCard> SpellCardService::GetSpellCard(SpellId spellId) const {
    const auto* found =
        engine::FindIf(_spellCards, [&](const auto& card) { return card->SpellId == spellId; });
    return found ? *found : nullptr;
}

CardUpgradeCostCalculations SpellCardService::CalculateCardUpgradeCost(const SpellCard& spellCard) const {
    const boot::PlayerResourcesModel& resources = GameDataService::Instance().PlayerResources();
    const engine::Ref<casting::SpellProgression> row =
        spellCard.SpellConfig->GetProgression(spellCard.CardProgress.Level);
    const int required = row->shardsRequired;
    // Own shards are capped at the price. With 10 required, 7 own and 5 universal, this gives 7,
    // the universal part is min(5, 3) = 3, and the total is 10. With 12 own shards it gives 10 and
    // no universal ones are used.
    const int own = GetShardsToSpendCount(resources.GetIndividualShardBalance(spellCard.SpellId), required);
    const int universal =
        own < required
            ? GetShardsToSpendCount(resources.GetUniversalShardBalance(spellCard.Rarity()), required - own)
            : 0;
    // A balance equal to the price is enough.
    const bool hasGold = resources.GetCurrencyBalance(CurrencyType::Soft) >= row->goldCost;
    return {.GoldCost = row->goldCost,
            .TotalShardsBalance = own + universal,
            .TotalShardsRequired = required,
            .IndividualShardsCount = own,
            .UniversalShardsCount = universal,
            .CanUpgrade = CanGrow(spellCard) && hasGold && own + universal >= required};
}

// Each card is priced alone against the full balances. With 100 gold, two cards that cost 60 each
// both count, if their shards suffice, although only one can be paid for.
int SpellCardService::CountForUpgrade() const {
    return static_cast<int>(std::ranges::count_if(
        _spellCards, [&](const auto& card) { return CalculateCardUpgradeCost(*card).CanUpgrade; }));
}

int SpellCardService::GetShardsToSpendCount(int balance, int shardsRequired) {
    if (balance < 0) {
        throw engine::InvalidOperationError(
            engine::Format("Invalid attempt to upgrade the card. Balance: {0}.", balance));
    }
    return std::min(balance, shardsRequired);
}

engine::Routine SpellCardService::UpgradeCard(engine::Ref<SpellCard> spellCard,
                                              std::function<void()> callback) {
    const SpellCard& card = *spellCard;
    // The cost is fixed before anything is spent, and the same numbers then serve the payment, the
    // events and the statistics. Working it out again after the payment would give the price of
    // the next level.
    const CardUpgradeCostCalculations cost = CalculateCardUpgradeCost(card);
    if (!cost.CanUpgrade) {
        engine::Log::Error(engine::Format("Failed to upgrade card: {0}.", card.SpellId));
        co_return;
    }
    const GameDataService& data = GameDataService::Instance();
    data.PlayerResources().SpendIndividualShards(card.SpellId, cost.IndividualShardsCount);
    data.PlayerResources().SpendUniversalShards(card.Rarity(), cost.UniversalShardsCount);
    data.PlayerResources().SpendCurrency(CurrencyType::Soft, cost.GoldCost);
    data.CardProgress().UpgradeCard(card.SpellId, card.MaxLevel());

    // This follows the upgrade so that the event carries the new level, read from the live record.
    LogCardLevel(*card.SpellConfig, card.CardProgress.Level, cost.UniversalShardsCount);
    Logger::Send(common::CurrentBalanceEvent(progressService->GetResources()));
    LogSpendResources(card.SpellId, cost.GoldCost, cost.UniversalShardsCount, cost.IndividualShardsCount,
                      card.Rarity());
    if (const auto haptics = boot::HapticController::Instance()) {
        haptics->PlayHaptic(boot::HapticEvent::UpgradeCard);
    }

    // From here the routine may wait. The payment and the new level are already in the models, so
    // another call made meanwhile is priced from what is left.
    co_await data.CardProgress().ApplyChanges();
    co_await data.PlayerResources().ApplyChanges();
    co_await quests::StatisticsTracker::OnCurrencyChanged(CurrencyType::Soft, cost.GoldCost,
                                                          boot::CurrencyActionType::Spend);
    // Listeners and the callback are told last, after the awaited saves, and the event comes
    // before the callback.
    SpellUpgraded.Raise(spellCard);
    if (callback) {
        callback();
    }
}

engine::Routine SpellCardService::UnlockCard(SpellId spellId) {
    const GameDataService& data = GameDataService::Instance();
    // A refusal ends the routine before anything is saved, logged or put into the deck.
    if (!data.CardProgress().UnlockCard(spellId)) {
        co_return;
    }
    // The unlock is saved before the spell is looked up, so a spell missing from the collection
    // loses its event and its deck slot but stays unlocked.
    co_await data.CardProgress().ApplyChanges();
    const engine::Ref<casting::SpellConfig> spell = spells->GetSpell(spellId);
    if (!spell) {
        Logger::LogError(this, engine::Format("Spell not found: {0}", spellId));
        co_return;
    }
    // A new card starts at level 1, and unlocking uses no universal shards.
    LogCardLevel(*spell, 1, 0);

    if (const std::optional<int> slot = data.PlayerProgress().TryGetEmptySlotIndex()) {
        // The deck first: if it refuses the spell, the slot must stay empty.
        data.Player().SelectCard(spellId, *slot);
        data.PlayerProgress().MarkSlotAsSelected(*slot);
        co_await data.PlayerProgress().ApplyChanges();
        co_await data.Player().ApplyChanges();
    }
}

std::vector<SpellId> SpellCardService::GetAvailableSpellsToUpgrade(boot::RareType rareType) const {
    std::vector<SpellId> available;
    for (const engine::Ref<SpellCard>& card : _spellCards) {
        if (CanGrow(*card) && card->Rarity() == rareType) {
            available.push_back(card->SpellId);
        }
    }
    return available;
}

std::optional<SpellId> SpellCardService::TryGetSpellToUpgrade(boot::RareType rareType) const {
    const std::vector<SpellId> available = GetAvailableSpellsToUpgrade(rareType);
    // The list is checked first, so the random pick always has at least one spell to choose from.
    return available.empty() ? std::nullopt : std::optional(engine::GameRandom().Pick(available));
}

void SpellCardService::LogSpendResources(SpellId spellId, int goldCount, int uniShardsCount,
                                         int indiShardsCount, boot::RareType rareType) {
    engine::Guarded([&] {
        engine::OrderedMap<std::string, int> spent;
        const auto add = [&](const std::string& key, int count) {
            // Resources that were not used are left out: 100 gold, 0 universal and 5 individual
            // shards give two entries.
            if (count > 0) {
                spent.Add(key, count);
            }
        };
        add(ResourceHelper::ResourceKeys::Soft, goldCount);
        // Universal shards are keyed by rarity and individual ones by spell, so the two counts
        // stay separate in the event.
        add(ResourceHelper::GetShardResourceKey(rareType), uniShardsCount);
        add(ResourceHelper::GetShardResourceKey(spellId), indiShardsCount);
        // Reached only when none of the three counts is above zero.
        if (spent.empty()) {
            throw engine::InvalidOperationError("Invalid resource count");
        }
        const std::string purchaseId = "spell_upgrade_" + engine::ToLower(engine::EnumName(spellId));
        Logger::Send(
            common::InAppVirtualPurchaseCombinedEvent(purchaseId, "SpellUpgrade", 1, std::move(spent)));
    });
}

}  // namespace hero
