/*
 * Loads the saved records and the balance tables, and hands out the models built on them.
 * Initialize runs in a fixed order: ranks, records, tables, repairs, spell unlock levels, and last
 * the flag that tells others the data are ready. The records share one persister, which is also
 * used to read the tables. A record with nothing stored is made from a first-run function, and its
 * first save depends on the FirstSave value passed with it.
 */
#include "Game/Boot/GameData/GameDataService.h"

#include "Game/Boot/GameData/Records/FirstRun.h"
#include "Game/Boot/GameData/Records/RecordRepairs.h"
#include "Game/Boot/GameData/Storage/CoroutineHandler.h"
#include "Game/Boot/GameData/Storage/KeyValueDataPersister.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {
namespace {

// Turns a too early access into a clear error instead of a null dereference. It checks only that
// this one model exists, so the getters already work during the later steps of Initialize, before
// the ready flag is set.
template <class Model>
Model& Loaded(const std::shared_ptr<Model>& model) {
    if (!model) {
        throw engine::InvalidOperationError("The player data are not loaded yet.");
    }
    return *model;
}

// A function rather than a value, because LoadRecord calls its maker only when nothing is stored
// and takes the record type from the maker's return type.
template <class Record>
Record Blank() {
    return {};
}

// Rows with the same key stay together in the order of the file.
template <class Row, class Key>
GameDataService::Groups<Key, Row> GroupBy(const std::vector<Row>& rows, Key Row::* key) {
    GameDataService::Groups<Key, Row> groups;
    for (const Row& row : rows) {
        groups[row.*key].push_back(row);
    }
    return groups;
}

template <class Row, class Key>
engine::OrderedMap<Key, Row> IndexBy(const std::vector<Row>& rows, Key Row::* key) {
    engine::OrderedMap<Key, Row> index;
    for (const Row& row : rows) {
        index.Add(row.*key, row);
    }
    return index;
}

// Rows that give nothing are dropped before grouping, so a progression value with only such rows
// gets no group at all.
GameDataService::Groups<int, RewardRow> GroupRewards(std::vector<RewardRow> rows) {
    std::erase_if(rows, [](const RewardRow& row) { return row.count <= 0; });
    return GroupBy(rows, &RewardRow::progressionsValue);
}

}  // namespace

GameDataService& GameDataService::Instance() {
    return engine::Single<GameDataService>();
}

GameDataService::GameDataService() : _persister(std::make_shared<KeyValueDataPersister>(DataBaseVersion)) {}

engine::Routine GameDataService::Initialize() {
    // Only a finished run counts. If a step throws, the flag stays false and a later call starts
    // again from the ranks.
    if (_isInitialized) {
        co_return;
    }
    // Has to come before the records, because the first-run resources are built from the ranks.
    InitializeRanks();
    co_await LoadRecords();
    co_await LoadTables();
    MendRecords();
    InitializeSpellUnlockLevels(*this);
    _isInitialized = true;
    common::Logger::LogDebug(this, "GameDataService initialized");
}

PlayerModel& GameDataService::Player() const {
    return Loaded(_player);
}

PlayerProgressModel& GameDataService::PlayerProgress() const {
    return Loaded(_playerProgress);
}

PlayerResourcesModel& GameDataService::PlayerResources() const {
    return Loaded(_playerResources);
}

PlayerStatisticsModel& GameDataService::PlayerStatistics() const {
    return Loaded(_playerStatistics);
}

CardProgressModel& GameDataService::CardProgress() const {
    return Loaded(_cardProgress);
}

ProductsModel& GameDataService::Products() const {
    return Loaded(_products);
}

PlayerTaskModel& GameDataService::PlayerTasks() const {
    return Loaded(_playerTasks);
}

AdvertisingModel& GameDataService::Advertising() const {
    return Loaded(_advertising);
}

GearModel& GameDataService::GearModel() const {
    return Loaded(_gear);
}

InventoryModel& GameDataService::InventoryModel() const {
    return Loaded(_inventory);
}

StageProgressModel& GameDataService::StageProgressModel() const {
    return Loaded(_stageProgress);
}

TowerMetaProgressModel& GameDataService::TowerMetaProgress() const {
    return Loaded(_towerMetaProgress);
}

// Takes a zero-based slot index, and gives 0 for a gear type that has no rows in the progression
// table.
int GameDataService::GetSlotUnlockLevel(GearType gearType, int slotIndex) const {
    const auto* levels = _gearSlotUnlockLevel.Find(gearType);
    return levels ? levels->ValueOr(slotIndex) : 0;
}

void GameDataService::InitializeSpellUnlockLevels(const GameDataService& source) {
    _spellUnlockLevelData = SpellUnlockLevelDataGenerator::Generate(source);
}

template <class Model, class MakeFirst>
engine::Routine GameDataService::LoadRecord(std::shared_ptr<Model>& model, MakeFirst makeFirst,
                                            FirstSave firstSave) {
    using Record = decltype(makeFirst());
    // Runs when the persister delivers the stored record, or nothing. It holds the model by
    // reference, so the caller must pass a pointer that outlives the routine, as the service's own
    // members do.
    const auto adopt = [this, &model, makeFirst, firstSave](std::optional<Record> stored) {
        // A record that was found is not written back here, whatever the caller asked for.
        const FirstSave save = stored ? FirstSave::Never : firstSave;
        Record record = stored ? std::move(*stored) : makeFirst();
        // Set before either kind of save below, for stored and new records alike.
        record.SetDataPersister(_persister);
        if (save == FirstSave::AtOnce) {
            record.SaveSync();
        }
        model = std::make_shared<Model>(std::move(record));
        // This save goes through the model, so it can only start once the model exists, unlike the
        // immediate one, which writes the bare record.
        if (save == FirstSave::InBackground) {
            CoroutineHandler::StartRoutine(model->ApplyChanges());
        }
    };
    return _persister->LoadFromPrefsRoutine<Record>(Record::Key, adopt);
}

template <class Row, class Take>
engine::Routine GameDataService::LoadTable(const char* fileName, Take take) {
    return _persister->LoadTextAssetRoutine<std::vector<Row>>(
        fileName, [fileName, take](std::vector<Row> rows) {
            // An ArgumentError from building the lookup does not say which table was at fault, so
            // it is rethrown as a LoadError that starts with the file name.
            try {
                take(rows);
            } catch (const engine::ArgumentError& error) {
                throw engine::LoadError(std::string(fileName) + ": " + error.what());
            }
        });
}

engine::Routine GameDataService::LoadRecords() {
    using enum FirstSave;
    co_await LoadRecord(_player, FirstRun::Player, AtOnce);
    co_await LoadRecord(_playerProgress, FirstRun::Progress, AtOnce);
    co_await LoadRecord(_playerStatistics, FirstRun::Statistics, AtOnce);
    co_await LoadRecord(_playerResources, [this] { return FirstRun::Resources(_ranks); }, AtOnce);
    co_await LoadRecord(_cardProgress, FirstRun::Cards, InBackground);
    // With Never, a blank products record exists only in memory until something else saves it.
    co_await LoadRecord(_products, Blank<ProductsData>, Never);
    co_await LoadRecord(_playerTasks, Blank<PlayerTasksData>, InBackground);
    co_await LoadRecord(_advertising, Blank<AdvertisingData>, InBackground);
    co_await LoadRecord(_gear, FirstRun::Gear, AtOnce);
    co_await LoadRecord(_inventory, Blank<InventoryData>, AtOnce);
    co_await LoadRecord(_stageProgress, Blank<StageProgressData>, AtOnce);
    co_await LoadRecord(_towerMetaProgress, Blank<TowerMetaProgressData>, InBackground);
}

engine::Routine GameDataService::LoadTables() {
    co_await LoadTable<RewardRow>(PveRewardsFileName,
                                  [this](auto& rows) { _pveRewards = GroupRewards(rows); });
    co_await LoadTable<RewardRow>(LevelRewardsFileName,
                                  [this](auto& rows) { _levelRewards = GroupRewards(rows); });
    co_await LoadTable<hero::GearProgression>(GearProgressionFileName,
                                              [this](auto& rows) { GearProgressionInitialization(rows); });
    co_await LoadTable<hero::GemRow>(GemsFileName,
                                     [this](auto& rows) { _gems = IndexBy(rows, &hero::GemRow::id); });
    co_await LoadTable<boot::StageGemRewards>(StageGemRewardsFileName, [this](auto& rows) {
        _stageGemRewards = IndexBy(rows, &boot::StageGemRewards::stageNumber);
    });
    co_await LoadTable<boot::StageChestRewards>(StageChestRewardsFileName,
                                                [this](auto& rows) { _stageChestRewards = rows; });
    co_await LoadTable<hero::SpellEvolutionData>(SpellEvolutionFileName, [this](auto& rows) {
        _spellEvolutions = GroupBy(rows, &hero::SpellEvolutionData::spellId);
    });

    // Both chest files are collected before grouping, so a chest id found in both gets the rows of
    // the first file followed by those of the second. The list must live across both waits, since
    // the callback appends to it by reference.
    std::vector<ChestRewardRow> chestRows;
    const auto append = [&](auto& rows) { chestRows.insert(chestRows.end(), rows.begin(), rows.end()); };
    co_await LoadTable<ChestRewardRow>(ChestsRewardsFileName, append);
    co_await LoadTable<ChestRewardRow>(StoreChestsFileName, append);
    _chestRewards = GroupBy(chestRows, &ChestRewardRow::chestId);
}

template <class Model>
void GameDataService::Mend(Model& model) {
    const std::vector<std::string> notes = RecordRepairs(*this).Mend(model._data);
    for (const std::string& note : notes) {
        common::Logger::LogWarning(this, note);
    }
    // An untouched record is not rewritten. The save is synchronous, so a repair is handed to
    // storage before the next record is mended.
    if (!notes.empty()) {
        model._data.SaveSync();
    }
}

void GameDataService::MendRecords() {
    // The deck spans records: the player's keeps the spells, which need cards, and the progress record the
    // slots that show them. The slots and the cards are mended first, then the deck against them, then the
    // slots against the deck.
    Mend(*_playerProgress);
    Mend(*_cardProgress);
    Mend(*_player);
    Mend(*_playerProgress);
    Mend(*_playerStatistics);
    Mend(*_playerResources);
    Mend(*_products);
    Mend(*_playerTasks);
    Mend(*_advertising);
    Mend(*_gear);
    Mend(*_inventory);
    Mend(*_stageProgress);
    Mend(*_towerMetaProgress);
}

// Builds a flat list in which each rank is followed by its sub-ranks. Rank 2 has the target
// StartRank * 2, and its level 3 has StartRank * 2 + RankStep * 3 with the rank's own target as
// parent. The list holds TotalRanksCount * (SubRanksCount + 1) entries.
void GameDataService::InitializeRanks() {
    using Ladder = rewards::RatingConstants;
    // Keeps a repeated Initialize from appending a second ladder.
    _ranks.clear();
    for (int rank = 1; rank <= Ladder::TotalRanksCount; ++rank) {
        const int rating = Ladder::StartRank * rank;
        _ranks.push_back({.TargetRating = rating});
        for (int level = 1; level <= Ladder::SubRanksCount; ++level) {
            _ranks.push_back({.Level = level,
                              .TargetRating = rating + Ladder::RankStep * level,
                              .ParentRankRating = rating,
                              .IsSubRank = true});
        }
    }
}

// Fills two lookups from the same rows: the full row by gear type and level, and the level at
// which each slot opens.
void GameDataService::GearProgressionInitialization(const std::vector<hero::GearProgression>& rows) {
    _gearProgressions.Clear();
    _gearSlotUnlockLevel.Clear();
    for (const hero::GearProgression& row : rows) {
        _gearProgressions[row.type].Add(row.level, row);
        auto& unlockLevels = _gearSlotUnlockLevel[row.type];
        for (int slotNumber : row.unlockSlotIndexes) {
            // The table counts slots from 1 and the lookup from 0. A level 5 row that lists slot 1
            // stores 5 under index 0, which GetSlotUnlockLevel then returns for that index.
            unlockLevels.Add(slotNumber - 1, row.level);
        }
    }
}

}  // namespace boot
