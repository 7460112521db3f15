#pragma once

#include "Game/Boot/GameData/Models/AdvertisingModel.h"
#include "Game/Boot/GameData/Models/CardProgressModel.h"
#include "Game/Boot/GameData/Models/GearModel.h"
#include "Game/Boot/GameData/Models/InventoryModel.h"
#include "Game/Boot/GameData/Models/PlayerModel.h"
#include "Game/Boot/GameData/Models/PlayerProgressModel.h"
#include "Game/Boot/GameData/Models/PlayerResourcesModel.h"
#include "Game/Boot/GameData/Models/PlayerStatisticsModel.h"
#include "Game/Boot/GameData/Models/PlayerTaskModel.h"
#include "Game/Boot/GameData/Models/ProductsModel.h"
#include "Game/Boot/GameData/Models/StageProgressModel.h"
#include "Game/Boot/GameData/Models/TowerMetaProgressModel.h"
#include "Game/Boot/GameData/SpellUnlockLevelData.h"
#include "Game/Boot/GameData/Tables/RewardRows.h"
#include "Game/Hero/GearSystem/GearProgression.h"
#include "Game/Hero/GemsSystem/GemRow.h"
#include "Game/Hero/SpellEvolution/SpellEvolutionData.h"
#include "Game/Rewards/Progressions/RankData.h"

namespace boot {

/// The one holder of the player's state and of the read-only tables. Wait for `IsInitialized` before reading
/// either: a model that is not loaded yet throws, and a table is empty. From then on they stay where they are
/// until the game ends.
class GameDataService final : public engine::Object {
public:
    static constexpr const char* DataBaseVersion = "1.1";
    static constexpr const char* PveRewardsFileName = "pve_rewards";
    static constexpr const char* LevelRewardsFileName = "level_rewards";
    static constexpr const char* ChestsRewardsFileName = "chests_rewards";
    static constexpr const char* StoreChestsFileName = "store_chests";
    static constexpr const char* GearProgressionFileName = "gear_progressions";
    static constexpr const char* GemsFileName = "gems";
    static constexpr const char* StageGemRewardsFileName = "stage_gem_rewards";
    static constexpr const char* StageChestRewardsFileName = "stage_chest_rewards";
    static constexpr const char* SpellEvolutionFileName = "spell_evolutions";

    template <class Key, class Row>
    using Groups = engine::OrderedMap<Key, std::vector<Row>>;
    template <class Value>
    using GearTable = engine::OrderedMap<GearType, engine::OrderedMap<int, Value>>;

    static GameDataService& Instance();
    GameDataService();

    /// Loads the records, then the tables. A record that is missing or unreadable starts from its first-run
    /// value, and a value that cannot be true is mended with a warning. A bad table throws an error that
    /// names it, and the service stays uninitialised.
    engine::Routine Initialize();
    bool IsInitialized() const { return _isInitialized; }

    PlayerModel& Player() const;
    PlayerProgressModel& PlayerProgress() const;
    PlayerResourcesModel& PlayerResources() const;
    PlayerStatisticsModel& PlayerStatistics() const;
    CardProgressModel& CardProgress() const;
    ProductsModel& Products() const;
    PlayerTaskModel& PlayerTasks() const;
    AdvertisingModel& Advertising() const;
    boot::GearModel& GearModel() const;
    boot::InventoryModel& InventoryModel() const;
    boot::StageProgressModel& StageProgressModel() const;
    boot::TowerMetaProgressModel& TowerMetaProgress() const;

    /// These two are by level, without the rows that give nothing.
    const Groups<int, RewardRow>& PveRewards() const { return _pveRewards; }
    const Groups<int, RewardRow>& LevelRewards() const { return _levelRewards; }
    /// The rows of both chest tables, by chest id.
    const Groups<std::string, ChestRewardRow>& ChestRewards() const { return _chestRewards; }
    /// By gear type and level.
    const GearTable<hero::GearProgression>& GearProgressions() const { return _gearProgressions; }
    /// The gear level that opens a gem slot, by gear type and slot index, counted from 0.
    const GearTable<int>& GearSlotUnlockLevel() const { return _gearSlotUnlockLevel; }
    /// One entry of that table; 0 for a slot that it does not list.
    int GetSlotUnlockLevel(GearType gearType, int slotIndex) const;
    const engine::OrderedMap<std::string, hero::GemRow>& Gems() const { return _gems; }
    /// By stage number.
    const engine::OrderedMap<int, boot::StageGemRewards>& StageGemRewards() const { return _stageGemRewards; }
    const std::vector<boot::StageChestRewards>& StageChestRewards() const { return _stageChestRewards; }
    const Groups<SpellId, hero::SpellEvolutionData>& SpellEvolutions() const { return _spellEvolutions; }
    /// The rating ladder, lowest step first.
    const std::vector<rewards::RankData>& Ranks() const { return _ranks; }

    const boot::SpellUnlockLevelData& SpellUnlockLevelData() const { return _spellUnlockLevelData; }
    void InitializeSpellUnlockLevels(const GameDataService& source);

    /// The ids of the patches that have run since the game started.
    std::vector<std::string> CompletedPatches;

private:
    /// How a first-run record gets into the store.
    enum class FirstSave { AtOnce, InBackground, Never };

    template <class Model, class MakeFirst>
    engine::Routine LoadRecord(std::shared_ptr<Model>& model, MakeFirst makeFirst, FirstSave firstSave);
    template <class Row, class Take>
    engine::Routine LoadTable(const char* fileName, Take take);

    engine::Routine LoadRecords();
    engine::Routine LoadTables();
    /// Puts right the values of the records that cannot be true, once the tables that tell are loaded, and
    /// saves a record that it changed.
    void MendRecords();
    template <class Model>
    void Mend(Model& model);
    void InitializeRanks();
    void GearProgressionInitialization(const std::vector<hero::GearProgression>& rows);

    std::shared_ptr<DataPersister> _persister;
    bool _isInitialized = false;

    std::shared_ptr<PlayerModel> _player;
    std::shared_ptr<PlayerProgressModel> _playerProgress;
    std::shared_ptr<PlayerResourcesModel> _playerResources;
    std::shared_ptr<PlayerStatisticsModel> _playerStatistics;
    std::shared_ptr<CardProgressModel> _cardProgress;
    std::shared_ptr<ProductsModel> _products;
    std::shared_ptr<PlayerTaskModel> _playerTasks;
    std::shared_ptr<AdvertisingModel> _advertising;
    std::shared_ptr<boot::GearModel> _gear;
    std::shared_ptr<boot::InventoryModel> _inventory;
    std::shared_ptr<boot::StageProgressModel> _stageProgress;
    std::shared_ptr<boot::TowerMetaProgressModel> _towerMetaProgress;

    Groups<int, RewardRow> _pveRewards;
    Groups<int, RewardRow> _levelRewards;
    Groups<std::string, ChestRewardRow> _chestRewards;
    GearTable<hero::GearProgression> _gearProgressions;
    GearTable<int> _gearSlotUnlockLevel;
    engine::OrderedMap<std::string, hero::GemRow> _gems;
    engine::OrderedMap<int, boot::StageGemRewards> _stageGemRewards;
    std::vector<boot::StageChestRewards> _stageChestRewards;
    Groups<SpellId, hero::SpellEvolutionData> _spellEvolutions;
    std::vector<rewards::RankData> _ranks;
    boot::SpellUnlockLevelData _spellUnlockLevelData;
};

}  // namespace boot
