#include "Game/Boot/GameData/Records/RecordRepairs.h"

#include <initializer_list>
#include <limits>
#include <optional>
#include <set>
#include <tuple>

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Mender.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Records/FirstRun.h"
#include "Game/Boot/GameData/Records/TowerMetaProgressData.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Hero/MetaTowerProgression/TowerProgressionData.h"
#include "Game/Quests/PlayerTaskManager.h"

namespace boot {
namespace {

using engine::Mender;

constexpr int Most = std::numeric_limits<int>::max();

// The patches and the hero screen go through every socket.
constexpr int MostSockets = 64;

// The three chests of a stage.
constexpr int StageChests = 3;

void AtLeastZero(Mender& mender, const std::string& member, int& value) {
    mender.Clamp(member, value, 0, Most);
}

/// Counters by their members' names.
void AtLeastZero(Mender& mender, std::initializer_list<std::pair<const char*, int*>> counters) {
    for (const auto& [member, value] : counters) {
        AtLeastZero(mender, member, *value);
    }
}

template <class Key>
void NoNegativeCounts(Mender& mender, const std::string& member, engine::OrderedMap<Key, int>& counts) {
    for (auto& [key, count] : counts) {
        AtLeastZero(mender, Mender::Entry(member, key), count);
    }
}

/// Keeps the first item of each kind that `kindOf` tells.
template <class List, class KindOf>
void KeepFirstOfEach(Mender& mender, const std::string& member, List& list, KindOf kindOf) {
    std::set<decltype(kindOf(list.front()))> seen;
    mender.KeepItems(member, list,
                     [&](size_t, const auto& item) { return seen.insert(kindOf(item)).second; });
}

// A slot for each of the unlocks from `Slot1` to `Slot5`.
constexpr int DeckSlots =
    static_cast<int>(UnlockItemType::Slot5) - static_cast<int>(UnlockItemType::Slot1) + 1;

/// One past the highest slot that can be, or 0.
int SlotCount(const engine::OrderedMap<int, DeckSlotState>& slots) {
    int count = 0;
    for (const int slot : slots.Keys()) {
        if (slot < DeckSlots) {
            count = std::max(count, slot + 1);
        }
    }
    return count;
}

/// The states that the player's unlocks give the slots below `count`: empty once unlocked, or locked.
engine::OrderedMap<int, DeckSlotState> UnlockedSlots(const PlayerProgressData& data, int count) {
    engine::OrderedMap<int, DeckSlotState> slots;
    for (int slot = 0; slot < count; ++slot) {
        const auto unlock = static_cast<UnlockItemType>(static_cast<int>(UnlockItemType::Slot1) + slot);
        const bool isUnlocked = data.UnlockedItems && engine::Contains(*data.UnlockedItems, unlock);
        slots.Add(slot, isUnlocked ? DeckSlotState::Empty : DeckSlotState::Locked);
    }
    return slots;
}

bool IsSpell(SpellId spell) {
    return spell != SpellId::Undefined;
}

/// The members that tell what a payload gives: one of an unknown or unreadable kind gives nothing that can be
/// named.
void RewardIdentities(Mender& mender) {
    mender.Identity(&CurrencyRewardData::currencyType);
    mender.Identity(&UniversalShardRewardData::rareType);
    mender.Identity(&IndividualShardRewardData::spellId);
    mender.Identity(&RandomIndividualShardRewardData::rareType);
    mender.Identity(&ScrollRewardData::spellId);
    mender.Identity(&ProgressRewardData::progressType);
    mender.Identity(&GemRewardData::gemId);
    mender.Identity(&BlueprintRewardData::gear);
    mender.Identity(&BlueprintRewardData::kit);
}

/// A held chest is opened and then removed by its id. One without an id of its own would stay, to be offered
/// and paid again at every listing, so it gets a new one.
void GiveEachItsOwnId(Mender& mender, const std::string& member, std::vector<ChestRewardData>& chests) {
    std::set<std::string> ids;
    for (size_t index = 0; index < chests.size(); ++index) {
        std::string& id = chests[index].id;
        if (id.empty() || !ids.insert(id).second) {
            mender.ResetUnless(Mender::FieldPath(Mender::Item(member, index), "id"), id, engine::NewGuid(),
                               [](const std::string&) { return false; });
            ids.insert(id);
        }
    }
}

template <class Rewards>
void KnownGems(Mender& mender, const std::string& member, Rewards& rewards, const GameDataService& service) {
    mender.KeepItems(Mender::FieldPath(member, "gems"), rewards.gems,
                     [&](size_t, const GemRewardData& gem) { return service.Gems().Contains(gem.gemId); });
}

/// The numbers of the stages of every version of the campaign, and the first of them past the tutorial.
struct StageNumbers {
    std::set<int> known;
    std::optional<int> firstCampaign;
};

/// None without the campaign's catalogue.
StageNumbers CampaignStageNumbers() {
    StageNumbers numbers;
    if (!engine::Single<engine::AssetLibrary>().FileExists(StageCollectionConfig::Path)) {
        return numbers;
    }
    const auto config = engine::LoadAsset<StageCollectionConfig>(StageCollectionConfig::Path);
    for (const auto& variant : config->stageCollectionVariants) {
        for (const engine::Ref<StageConfig>& stage : variant->stages) {
            numbers.known.insert(stage->stageNumber);
            if (!stage->isTutorial) {
                numbers.firstCampaign = std::min(numbers.firstCampaign.value_or(Most), stage->stageNumber);
            }
        }
    }
    return numbers;
}

}  // namespace

std::vector<std::string> RecordRepairs::Mend(PlayerData& data) const {
    std::vector<engine::ReadFault> faults = data.TakeReadFaults();
    // Analytics know the player by the id, and matches show the name: a record without them gets new ones,
    // made as the first run makes them. Only then, since making them draws random numbers. An empty
    // nickname is the player's own choice.
    const auto hasId = [](const std::optional<std::string>& id) { return id && !id->empty(); };
    const auto hasName = [](const std::optional<std::string>& name) { return name.has_value(); };
    const bool isNameless = !hasId(data.Id) || !hasName(data.NickName) ||
                            std::ranges::any_of(faults, [](const engine::ReadFault& fault) {
                                return fault.path == "Id" || fault.path == "NickName";
                            });
    const PlayerData first = isNameless ? FirstRun::Player() : PlayerData();
    Mender mender(PlayerData::Key, std::move(faults));
    mender.Enums("", data, first);
    mender.ResetUnless("Id", data.Id, first.Id, hasId);
    mender.ResetUnless("NickName", data.NickName, first.NickName, hasName);
    // A spell in the deck needs a slot, and is in one slot at most. A progress record without slots makes
    // them as the deck fills.
    const auto& slots = _service.PlayerProgress().DeckSlotIndexState();
    std::set<SpellId> placed;
    auto& deck = data.SelectedSpellSlotIndex;
    mender.KeepEntries("SelectedSpellSlotIndex", deck, [&](int slot, SpellId spell) {
        const bool hasSlot = slots.empty() ? slot >= 0 : slots.Contains(slot);
        return hasSlot && IsSpell(spell) && placed.insert(spell).second;
    });
    // Past the tutorial, which fills it, a match takes its spells from the deck.
    const CardProgressData* playable = engine::FindIf(
        _service.CardProgress().Cards(), [](const auto& card) { return card.State != CardState::Locked; });
    const std::vector<int> slotIndexes = slots.Keys();
    const int* open =
        engine::FindIf(slotIndexes, [&](int slot) { return slots.At(slot) != DeckSlotState::Locked; });
    if (data.IsTutorialComplete && deck.empty() && playable && open) {
        mender.Restore("SelectedSpellSlotIndex", deck, {{*open, playable->SpellId}});
    }
    // Once every stage is complete, the main screen opens on the stage last picked, which must be one. The
    // tutorial's, which a first run holds, would replay the tutorial there.
    if (const StageNumbers stages = CampaignStageNumbers(); stages.firstCampaign) {
        mender.ResetUnless("CurrentStageOrderNumber", data.CurrentStageOrderNumber, *stages.firstCampaign,
                           [&](int stage) { return stages.known.contains(stage); });
    }
    AtLeastZero(mender, {{"StageCycleCount", &data.StageCycleCount},
                         {"CoreCounter", &data.CoreCounter},
                         {"CurrentStageOrderNumber", &data.CurrentStageOrderNumber},
                         {"CurrentStageNumber", &data.CurrentStageNumber}});
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(PlayerProgressData& data) const {
    Mender mender(PlayerProgressData::Key, data.TakeReadFaults());
    const PlayerProgressData first = FirstRun::Progress();
    // A slot of an unknown or unreadable state takes the state that the player's unlocks give it.
    PlayerProgressData fallback = first;
    fallback.DeckSlotIndexState =
        UnlockedSlots(data, std::max(SlotCount(*first.DeckSlotIndexState),
                                     data.DeckSlotIndexState ? SlotCount(*data.DeckSlotIndexState) : 0));
    mender.Enums("", data, fallback);
    mender.ResetUnless("MaxHealthPoints", data.MaxHealthPoints, first.MaxHealthPoints,
                       [](int health) { return health > 0; });
    mender.Clamp("Level", data.Level, 1, Most);
    AtLeastZero(mender, {{"Experience", &data.Experience},
                         {"BestRating", &data.BestRating},
                         {"Rating", &data.Rating},
                         {"MaxUnlockedRank", &data.MaxUnlockedRank},
                         {"CurrentRankRating", &data.CurrentRankRating}});
    if (data.DeckSlotIndexState) {
        // The slots are read by index from 0 up to their count, so one missing below another is put back.
        auto& slots = *data.DeckSlotIndexState;
        mender.KeepEntries("DeckSlotIndexState", slots,
                           [&](int slot, DeckSlotState) { return slot >= 0 && slot < DeckSlots; });
        if (slots.empty()) {
            mender.ResetUnless("DeckSlotIndexState", data.DeckSlotIndexState, fallback.DeckSlotIndexState,
                               [](const auto&) { return false; });
        }
        mender.Restore("DeckSlotIndexState", slots, UnlockedSlots(data, SlotCount(slots)));
        // A slot that shows a card needs a spell in the deck, which the player record keeps.
        const auto& deck = _service.Player().SelectedSpells();
        for (auto& [slot, state] : *data.DeckSlotIndexState) {
            mender.ResetUnless(
                Mender::Entry("DeckSlotIndexState", slot), state, DeckSlotState::Empty,
                [&](DeckSlotState shown) { return shown != DeckSlotState::Card || deck.Contains(slot); });
        }
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(PlayerStatisticsData& data) const {
    Mender mender(PlayerStatisticsData::Key, data.TakeReadFaults());
    mender.Identity(&SpellStatisticsData::Spell);
    const PlayerStatisticsData first = FirstRun::Statistics();
    mender.Enums("", data, first);
    mender.Restore("MatchStatistics", data.MatchStatistics, first.MatchStatistics);
    NoNegativeCounts(mender, "PveCastSpellCount", data.PveCastSpellCount);
    NoNegativeCounts(mender, "FreeProductsCount", data.FreeProductsCount);
    NoNegativeCounts(mender, "ChestsBoughtCount", data.ChestsBoughtCount);
    NoNegativeCounts(mender, "OfferShow", data.OfferShow);
    NoNegativeCounts(mender, "PageOpenCount", data.PageOpenCount);
    AtLeastZero(mender, {{"WinStreak", &data.WinStreak},
                         {"LoseStreak", &data.LoseStreak},
                         {"CoreInCounter", &data.CoreInCounter},
                         {"PlayerTaskChestCollectedCount", &data.PlayerTaskChestCollectedCount}});
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(PlayerResourcesData& data) const {
    Mender mender(PlayerResourcesData::Key, data.TakeReadFaults());
    RewardIdentities(mender);
    mender.Identity(&BluePrintData::GearType);
    mender.Identity(&BluePrintData::KitType);
    mender.OneOfEach<BluePrintData>();
    const PlayerResourcesData first = FirstRun::Resources(_service.Ranks());
    mender.Enums("", data, first);
    mender.Restore("Currency", data.Currency, first.Currency);
    mender.Restore("UniversalShards", data.UniversalShards, first.UniversalShards);
    mender.KeepEntries("IndividualShards", data.IndividualShards,
                       [](SpellId spell, int) { return IsSpell(spell); });
    NoNegativeCounts(mender, "Currency", data.Currency);
    NoNegativeCounts(mender, "UniversalShards", data.UniversalShards);
    NoNegativeCounts(mender, "IndividualShards", data.IndividualShards);
    mender.KeepItems("BluePrints", data.BluePrints, [](size_t, const BluePrintData& prints) {
        return prints.GearType != GearType::Undefined;
    });
    KeepFirstOfEach(mender, "BluePrints", data.BluePrints,
                    [](const BluePrintData& prints) { return std::pair(prints.GearType, prints.KitType); });
    for (size_t index = 0; index < data.BluePrints.size(); ++index) {
        AtLeastZero(mender, Mender::FieldPath(Mender::Item("BluePrints", index), "Count"),
                    data.BluePrints[index].Count);
    }
    AtLeastZero(mender, "Skipits", data.Skipits);
    GiveEachItsOwnId(mender, "Chests", data.Chests);
    for (size_t index = 0; index < data.Chests.size(); ++index) {
        KnownGems(mender, Mender::Item("Chests", index), data.Chests[index], _service);
    }
    if (data.LeastMatchRewards) {
        KnownGems(mender, "LeastMatchRewards", *data.LeastMatchRewards, _service);
        // The rewards screen holds these chests by their ids, again at each start until they are collected.
        GiveEachItsOwnId(mender, "LeastMatchRewards.chests", data.LeastMatchRewards->chests);
        for (size_t index = 0; index < data.LeastMatchRewards->chests.size(); ++index) {
            KnownGems(mender, Mender::Item("LeastMatchRewards.chests", index),
                      data.LeastMatchRewards->chests[index], _service);
        }
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(CardsProgressionsData& data) const {
    Mender mender(CardsProgressionsData::Key, data.TakeReadFaults());
    mender.Identity(&CardProgressData::SpellId);
    mender.OneOfEach<CardProgressData>();
    mender.Enums("", data, FirstRun::Cards());
    if (data.Cards) {
        mender.KeepItems("Cards", *data.Cards,
                         [](size_t, const CardProgressData& card) { return IsSpell(card.SpellId); });
        KeepFirstOfEach(mender, "Cards", *data.Cards,
                        [](const CardProgressData& card) { return card.SpellId; });
        // A card's level names a row of its spell's progression, which the task manager's catalogue holds.
        const engine::Ref<quests::PlayerTaskManager> manager = quests::PlayerTaskManager::Instance();
        for (size_t index = 0; index < data.Cards->size(); ++index) {
            CardProgressData& card = (*data.Cards)[index];
            std::vector<int> levels;
            if (const engine::Ref<casting::SpellConfig> spell =
                    manager ? manager->SpellCollection().GetSpell(card.SpellId) : nullptr) {
                for (const auto& row : spell->GetProgressions()) {
                    if (row) {
                        levels.push_back(row->level);
                    }
                }
            }
            const auto [lowest, highest] =
                levels.empty() ? std::pair(1, Most)
                               : std::pair(std::ranges::min(levels), std::ranges::max(levels));
            mender.Clamp(Mender::FieldPath(Mender::Item("Cards", index), "Level"), card.Level, lowest,
                         highest);
        }
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(ProductsData& data) const {
    Mender mender(ProductsData::Key, data.TakeReadFaults());
    mender.Enums("", data, ProductsData());
    NoNegativeCounts(mender, "OfferShow", data.OfferShow);
    NoNegativeCounts(mender, "ProductPurchaseCount", data.ProductPurchaseCount);
    NoNegativeCounts(mender, "ProductIdAdViews", data.ProductIdAdViews);
    NoNegativeCounts(mender, "GemBundleOpenCount", data.GemBundleOpenCount);
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(PlayerTasksData& data) const {
    Mender mender(PlayerTasksData::Key, data.TakeReadFaults());
    mender.Enums("", data, PlayerTasksData());
    // The task list is the task manager's, which outlives scenes and is there from the loader on.
    if (const engine::Ref<quests::PlayerTaskManager> manager = quests::PlayerTaskManager::Instance()) {
        quests::PlayerTaskProvider tasks;
        tasks.Initialize(manager->TasksConfig());
        mender.KeepEntries("Tasks", data.Tasks,
                           [&](const std::string& id, const PlayerTaskData&) { return tasks.GetTask(id); });
        // A start further ahead than a whole period is that of a clock set back, and the section would not
        // start anew for as long. It is made due, so that the manager starts the section anew from now.
        const int64_t now = engine::Time::UtcNowMs();
        for (auto& [section, start] : data.ChallengeActivationTime) {
            if (const std::optional<int64_t> period = manager->PeriodMs(section)) {
                mender.ResetUnless(Mender::Entry("ChallengeActivationTime", section), start, now - *period,
                                   [&](int64_t time) { return time <= engine::SaturatingAdd(now, *period); });
            }
        }
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(AdvertisingData& data) const {
    Mender mender(AdvertisingData::Key, data.TakeReadFaults());
    RewardIdentities(mender);
    mender.Enums("", data, AdvertisingData());
    if (data.RewardForAdWatch) {
        AtLeastZero(mender, "RewardForAdWatch.count", data.RewardForAdWatch->count);
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(GearProgressionsData& data) {
    Mender mender(GearProgressionsData::Key, data.TakeReadFaults());
    mender.Identity(&GearData::GearType);
    mender.OneOfEach<GearData>();
    const GearProgressionsData first = FirstRun::Gear();
    mender.Enums("", data, first);
    const auto kindOf = [](const GearData& gear) { return gear.GearType; };
    for (auto& [presetIndex, preset] : *data.GearPresets) {
        const std::string presetPath = Mender::Entry("GearPresets", presetIndex);
        mender.KeepItems(presetPath, preset,
                         [](size_t, const GearData& gear) { return gear.GearType != GearType::Undefined; });
        KeepFirstOfEach(mender, presetPath, preset, kindOf);
        std::map<std::string, int> held;  // the copies of each gem in the preset's sockets
        std::set<std::string> taken;
        for (size_t index = 0; index < preset.size(); ++index) {
            GearData& gear = preset[index];
            const std::string path = Mender::Item(presetPath, index);
            mender.Clamp(Mender::FieldPath(path, "MaxGemCount"), gear.MaxGemCount, 0, MostSockets);
            // More unlocked sockets than the piece has is a state that the placement checks allow for.
            mender.Clamp(Mender::FieldPath(path, "UnlockedGemSlots"), gear.UnlockedGemSlots, 0, MostSockets);
            if (const auto* levels = _service.GearProgressions().Find(gear.GearType);
                levels && !levels->empty()) {
                const auto [lowest, highest] = std::ranges::minmax(levels->Keys());
                mender.Clamp(Mender::FieldPath(path, "Level"), gear.Level, lowest, highest);
            }
            mender.KeepEntries(Mender::FieldPath(path, "GemSlots"), gear.GemSlots,
                               [&](int socket, const std::string& gemId) {
                                   return socket >= 0 && socket < MostSockets &&
                                          _service.Gems().Contains(gemId);
                               });
            // A gem goes into a piece of its gear type, once. One that breaks this goes back to the bag.
            std::set<std::string> placed;
            mender.KeepEntries(
                Mender::FieldPath(path, "GemSlots"), gear.GemSlots, [&](int, const std::string& gemId) {
                    ++held[gemId];
                    const bool fits =
                        _service.Gems().At(gemId).gearType == gear.GearType && placed.insert(gemId).second;
                    if (!fits) {
                        taken.insert(gemId);
                    }
                    return fits;
                });
        }
        for (const std::string& gemId : taken) {
            _unsocketed[gemId] = std::max(_unsocketed[gemId], held[gemId]);
        }
    }
    // The hero page shows a piece of every type, and the first run's presets hold one each. The presets share
    // the pieces' levels and sockets, so a piece or a preset put back takes them from another preset that
    // holds the piece, without its gems.
    GearPreset pieces = first.GearPresets->begin()->second;
    for (GearData& piece : pieces) {
        for (const auto& [presetIndex, preset] : *data.GearPresets) {
            if (const GearData* held = engine::FindIf(
                    preset, [&](const GearData& gear) { return gear.GearType == piece.GearType; })) {
                piece = *held;
                piece.GemSlots = {};
                break;
            }
        }
    }
    for (auto& [presetIndex, preset] : *data.GearPresets) {
        mender.Restore(Mender::Entry("GearPresets", presetIndex), preset, pieces, kindOf);
    }
    // The hero page has a button for each of the first run's presets.
    engine::OrderedMap<int, GearPreset> presets;
    for (const int presetIndex : first.GearPresets->Keys()) {
        presets.Add(presetIndex, pieces);
    }
    mender.Restore("GearPresets", *data.GearPresets, presets);
    const int fallback = data.GearPresets->Contains(first.CurrentPresetIndex) ? first.CurrentPresetIndex
                                                                              : data.GearPresets->Keys()[0];
    mender.ResetUnless("CurrentPresetIndex", data.CurrentPresetIndex, fallback,
                       [&](int index) { return data.GearPresets->Contains(index); });
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(InventoryData& data) const {
    Mender mender(InventoryData::Key, data.TakeReadFaults());
    mender.Enums("", data, InventoryData());
    const auto isGem = [&](size_t, const std::string& gemId) { return _service.Gems().Contains(gemId); };
    mender.KeepItems("Gems", data.Gems, isGem);
    mender.KeepItems("NewGems", data.NewGems, isGem);
    KeepFirstOfEach(mender, "NewGems", data.NewGems, [](const std::string& gemId) { return gemId; });
    // The owned gems include the socketed ones, so a gem taken out of a socket that the record lacks is
    // added: it stays the player's.
    for (const auto& [gemId, copies] : _unsocketed) {
        for (auto owned = std::ranges::count(data.Gems, gemId); owned < copies; ++owned) {
            mender.Append("Gems", data.Gems, gemId);
        }
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(StageProgressData& data) const {
    Mender mender(StageProgressData::Key, data.TakeReadFaults());
    mender.Identity(&ChestSlotState::index);
    mender.OneOfEach<ChestSlotState>();
    mender.Enums("", data, StageProgressData());
    for (auto& [stage, slots] : data.ChestStates) {
        const std::string path = Mender::Entry("ChestStates", stage);
        mender.KeepItems(path, slots, [](size_t, const ChestSlotState& slot) {
            return slot.index >= 0 && slot.index < StageChests;
        });
        KeepFirstOfEach(mender, path, slots, [](const ChestSlotState& slot) { return slot.index; });
    }
    return mender.Notes();
}

std::vector<std::string> RecordRepairs::Mend(TowerMetaProgressData& data) const {
    using Ladder = hero::TowerProgressionParameterType;
    Mender mender(TowerMetaProgressData::Key, data.TakeReadFaults());
    mender.Enums("", data, TowerMetaProgressData());
    // A level names a row of its ladder. Without the ladders, as in a developer scene, only the bottom is
    // known.
    engine::Ref<hero::TowerProgressionDataHolder> ladders;
    if (engine::Single<engine::AssetLibrary>().FileExists(hero::TowerProgressionDataHolder::Path)) {
        ladders = engine::LoadAsset<hero::TowerProgressionDataHolder>(hero::TowerProgressionDataHolder::Path);
    }
    for (const auto& [member, ladder, level] :
         {std::tuple("TowerAttackSpeedLevel", Ladder::AttackSpeed, &data.TowerAttackSpeedLevel),
          std::tuple("TowerDamageLevel", Ladder::Damage, &data.TowerDamageLevel),
          std::tuple("TowerRadiusLevel", Ladder::Radius, &data.TowerRadiusLevel)}) {
        mender.Clamp(member, *level, 0, ladders ? ladders->Data().GetTopLevel(ladder) : Most);
    }
    return mender.Notes();
}

}  // namespace boot
