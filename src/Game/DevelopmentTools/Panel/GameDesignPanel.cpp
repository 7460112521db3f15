/*
 * Carries out the design panel's settings and cheats. Settings go straight to the local settings,
 * while cheats change the player's models in memory and then wait for ApplyChanges to save them.
 * Currency changes are also reported to the statistics once saved, and a callback, where there is
 * one, runs last. The helpers fetch the shared services anew on each call, so those services must
 * be ready before a cheat is used.
 */
#include "Game/DevelopmentTools/Panel/GameDesignPanel.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Registry.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/Helpers/LocalSettingsHelper.h"
#include "Game/Hero/GemsSystem/GemProvider.h"
#include "Game/Hero/GemsSystem/Inventory.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"

namespace devtools {

using boot::CurrencyActionType;
using boot::CurrencyType;
using boot::GearData;
using common::LocalSettingsHelper;
using engine::Routine;
using quests::StatisticsTracker;

namespace {

constexpr const char* AdPlacement = "gd panel";
// Presets are numbered from 0, so removing gems visits presets 0, 1 and 2.
constexpr int GearPresetCount = 3;
// The number of open sockets that SetAllGearLevel gives each piece, whatever the level.
constexpr int FirstGemSlots = 2;

boot::GameDataService& GameData() {
    return boot::GameDataService::Instance();
}

boot::PlayerResourcesModel& PlayerResources() {
    return GameData().PlayerResources();
}

boot::GearModel& GearModel() {
    return GameData().GearModel();
}

// The result is dereferenced here, so both the context and its inventory must exist already.
hero::Inventory& Inventory() {
    return *boot::MetaGameContext::Instance()->Inventory();
}

void Run(const GameDesignPanel::Callback& callback) {
    // The callback may be left empty.
    if (callback) {
        callback();
    }
}

// The callback is taken by value so that the coroutine's frame holds its own copy during the wait;
// a reference could outlast the caller's object.
Routine SaveResources(GameDesignPanel::Callback callback) {
    co_await PlayerResources().ApplyChanges();
    Run(callback);
}

void SpendAllUniversalShards(boot::RareType rareType) {
    // Caught for each rarity separately, so that ClearBalance can go on to the next one.
    try {
        PlayerResources().SpendUniversalShards(rareType,
                                               PlayerResources().GetUniversalShardBalance(rareType));
    } catch (const engine::KeyNotFoundError&) {
        // The player has no balance of this rarity.
    }
}

void FreeSocketInCurrentPreset(const hero::Gem& gem) {
    // Searches the current preset only, so the caller has to select the preset first.
    if (engine::FindIf(GearModel().GetCurrentGearPreset(),
                       [&](const GearData& gear) { return gear.GearType == gem.ForGear(); })) {
        GearModel().RemoveGem(gem);
    }
}

Routine PlaceInEmptySlot(boot::SpellId spellId) {
    const std::optional<int> slot = GameData().PlayerProgress().TryGetEmptySlotIndex();
    // With no empty slot the card stays unlocked but is not placed, and nothing more is saved.
    if (!slot) {
        co_return;
    }
    // The card and the mark on its slot live in two models, so both must be changed and both
    // saved.
    GameData().Player().SelectCard(spellId, *slot);
    GameData().PlayerProgress().MarkSlotAsSelected(*slot);
    // Both begin before either is waited for, so closing the panel cannot save the slot without its card.
    const engine::RoutineHandle deckSave =
        boot::CoroutineHandler::StartRoutine(GameData().Player().ApplyChanges());
    co_await GameData().PlayerProgress().ApplyChanges();
    co_await deckSave;
}

}  // namespace

GameDesignPanel& GameDesignPanel::Instance() {
    return engine::Single<GameDesignPanel>();
}

bool GameDesignPanel::UseCustomBalance() const {
    return LocalSettingsHelper::GetCustomBalance();
}

void GameDesignPanel::SetCustomBalance(bool useCustomBalance) {
    LocalSettingsHelper::SetCustomBalance(useCustomBalance);
}

int GameDesignPanel::GetCurrentBalanceVariant() const {
    return LocalSettingsHelper::GetBalanceVariant();
}

void GameDesignPanel::SetBalanceVariant(int variant) {
    LocalSettingsHelper::SetBalanceVariant(variant);
}

// Reading can also write: a stored size of 0, a negative one or NaN is replaced by 1 in the
// settings, and that is what the caller gets.
float GameDesignPanel::GetMobsSize() {
    const bool isValid = LocalSettingsHelper::GetMobsSize() > 0;  // also false for NaN
    if (!isValid) {
        SetMobsSize(1);
    }
    return LocalSettingsHelper::GetMobsSize();
}

void GameDesignPanel::SetMobsSize(float size) {
    LocalSettingsHelper::SetMobsSize(size);
}

void GameDesignPanel::ShowInterstitial() {
    // The empty callback means that the panel takes no notice of how the advertisement ended.
    store::AdvertisingLauncher::Instance()->TryShowInterstitial(AdPlacement, [] {});
}

void GameDesignPanel::ShowRewarded() {
    store::AdvertisingLauncher::Instance()->TryShowRewarded(AdPlacement, [](const auto&...) {});
}

Routine GameDesignPanel::AddSkipits(int count, Callback callback) {
    PlayerResources().AddSkipits(count);
    co_await SaveResources(callback);
}

Routine GameDesignPanel::SpendSkipits(int count, Callback callback) {
    PlayerResources().SpendSkipits(count);
    co_await SaveResources(callback);
}

Routine GameDesignPanel::AddCurrency(CurrencyType type, int count, Callback callback) {
    PlayerResources().AddCurrency(type, count);
    // SaveResources is not used here because the statistics have to be told between the save and
    // the callback.
    co_await PlayerResources().ApplyChanges();
    co_await StatisticsTracker::OnCurrencyChanged(type, count, CurrencyActionType::Earn);
    Run(callback);
}

Routine GameDesignPanel::SpendCurrency(CurrencyType type, int count, Callback callback) {
    PlayerResources().SpendCurrency(type, count);
    co_await PlayerResources().ApplyChanges();
    co_await StatisticsTracker::OnCurrencyChanged(type, count, CurrencyActionType::Spend);
    Run(callback);
}

Routine GameDesignPanel::AddUniversalShards(boot::RareType rareType, int count, Callback callback) {
    PlayerResources().AddUniversalShard(rareType, count);
    co_await SaveResources(callback);
}

Routine GameDesignPanel::AddIndividualShards(boot::SpellId spellId, int count, Callback callback) {
    PlayerResources().AddIndividualShard(spellId, count);
    co_await SaveResources(callback);
}

Routine GameDesignPanel::ClearBalance() {
    boot::PlayerResourcesModel& resources = PlayerResources();
    // Both balances are read before they are spent, because the statistics need the amounts at the
    // end. With 500 soft and 20 hard, those are the numbers reported, not the emptied balances.
    const int gold = resources.GetCurrencyBalance(CurrencyType::Soft);
    const int gems = resources.GetCurrencyBalance(CurrencyType::Hard);
    resources.SpendCurrency(CurrencyType::Soft, gold);
    resources.SpendCurrency(CurrencyType::Hard, gems);
    for (const boot::SpellId spellId : engine::EnumValues<boot::SpellId>()) {
        // Undefined is a member of the enum but stands for no spell, so it has no shards to spend.
        if (spellId != boot::SpellId::Undefined) {
            resources.SpendIndividualShards(spellId, resources.GetIndividualShardBalance(spellId));
        }
    }
    for (const boot::RareType rareType : engine::EnumValues<boot::RareType>()) {
        SpendAllUniversalShards(rareType);
    }
    // One save covers the currencies and both kinds of shards.
    co_await resources.ApplyChanges();
    co_await StatisticsTracker::OnCurrencyChanged(CurrencyType::Soft, gold, CurrencyActionType::Spend);
    co_await StatisticsTracker::OnCurrencyChanged(CurrencyType::Hard, gems, CurrencyActionType::Spend);
}

Routine GameDesignPanel::AddGemsToInventory(int uniqCount, int duplicateCount) {
    std::vector<std::string> ids = GameData().Gems().Keys();
    engine::GameRandom().Shuffle(ids);
    // Cutting a shuffled list gives a random choice without repeats. With 30 ids, a request for 50
    // keeps all 30 and a negative one keeps none.
    ids.resize(std::clamp(uniqCount, 0, engine::Count(ids)));
    for (const std::string& id : ids) {
        // The count is the number of copies of each chosen gem, not of extra ones: 3 gems with a
        // count of 2 add 6 in all, and a count of 0 adds none.
        for (int copy = 0; copy < duplicateCount; ++copy) {
            Inventory().AddGem(id);
        }
    }
    co_await Inventory().ApplyChanges();
}

Routine GameDesignPanel::RemoveAllGemsFromInventory() {
    for (const std::string& id : hero::Inventory::GetAllGemIds()) {
        Inventory().RemoveGem(id);
        const std::optional<hero::Gem> gem = hero::GemProvider::CreateGem(id);
        for (int preset = 0; preset < GearPresetCount; ++preset) {
            // The helper below looks at the current preset, so each one is made current in turn.
            GearModel().SetGearPreset(preset);
            // An id from which no gem can be made still leaves the inventory, but no socket is
            // searched for it.
            if (gem) {
                FreeSocketInCurrentPreset(*gem);
            }
        }
    }
    // Gems owned and gems in sockets belong to separate models, so each needs its own save.
    co_await Inventory().ApplyChanges();
    co_await GearModel().ApplyChanges();
}

Routine GameDesignPanel::UpgradeAllGears(int levelToAdd) {
    for (const GearData& gear : GearModel().GetCurrentGearPreset()) {
        // One call is made for each level to add, with the piece's own socket count passed along.
        // Zero or a negative number makes no call.
        for (int added = 0; added < levelToAdd; ++added) {
            GearModel().Upgrade(gear.GearType, gear.UnlockedGemSlots);
        }
    }
    co_await GearModel().ApplyChanges();
}

Routine GameDesignPanel::AddBlueprintsToAllGears(int count) {
    for (const GearData& gear : GearModel().GetCurrentGearPreset()) {
        PlayerResources().AddBluePrints(gear.GearType, gear.GearKitType, count);
    }
    // Blueprints are kept with the player's resources, so that model is saved and not the gear.
    co_await PlayerResources().ApplyChanges();
}

Routine GameDesignPanel::SetAllGearLevel(int level) {
    // Taken by mutable reference, since edits to a copy would be lost. The level is set as given,
    // without a range check here.
    for (GearData& gear : GearModel().GetCurrentGearPreset()) {
        gear.Level = level;
        gear.UnlockedGemSlots = FirstGemSlots;
    }
    co_await GearModel().ApplyChanges();
}

Routine GameDesignPanel::UnlockSpell(boot::SpellId spellId, Callback callback) {
    // If the unlock is refused, nothing is saved or placed, yet the callback still runs.
    if (GameData().CardProgress().UnlockCard(spellId)) {
        // The unlock is saved before the card is placed, so a failure in between leaves an
        // unlocked card outside the deck rather than a locked one in it.
        co_await GameData().CardProgress().ApplyChanges();
        co_await PlaceInEmptySlot(spellId);
    }
    Run(callback);
}

}  // namespace devtools
