#pragma once

#include "Game/Boot/GameData/Models/RecordModel.h"
#include "Game/Boot/GameData/Records/PlayerStatisticsData.h"

namespace boot {

/// The counters about the player's play, which tasks, offers and analytics read.
class PlayerStatisticsModel final : public RecordModel<PlayerStatisticsData> {
public:
    using RecordModel::RecordModel;

    /// Only `Pvp` matches count towards the streaks.
    void AddMatchStatistics(MatchType matchType, MatchStatisticsData statisticsData);
    int WinStreak() const { return _data.WinStreak; }
    int LoseStreak() const { return _data.LoseStreak; }
    const std::vector<MatchStatisticsData>& GetMatchResults(MatchType matchType) const;
    /// The latest `count` matches, newest first.
    std::vector<MatchStatisticsData> GetLeastMatchResults(MatchType matchType, int count) const;
    int GetTotalMatchCount(MatchType matchType) const;
    /// How many matches the player has entered.
    int CoreInCounter() const { return _data.CoreInCounter; }
    void IncreaseCoreInCounter();

    /// Adds an entry for a stage that has none.
    const StageStatisticsData& GetStageStatistics(const std::string& stageId);
    /// Counts a win, and starts the stage's tries and ad views afresh.
    void CompleteStage(const std::string& stageId, int wavesCount);
    void AddStageTries(const std::string& stageId);
    void AddStageAdViews(const std::string& stageId);
    /// Keeps the higher of this and the stored count.
    void SetWavesCompleteCount(const std::string& stageId, int wavesCount);
    /// All wins, repeated ones included.
    int GetCompletedStageCount() const;

    void CurrencyChanged(CurrencyType currencyType, int count, CurrencyActionType currencyActionType);
    /// Adds an entry for a currency that has none.
    const CurrencyStatisticsData& GetCurrencyStatistics(CurrencyType currencyType);

    void AddCastSpell(SpellId spellId);
    int GetCastSpellCount(SpellId spellId) const { return _data.PveCastSpellCount.ValueOr(spellId); }
    int GetAllCastSpellsCount() const;

    void AddFreeProductBuy(FreeProductType freeProductType);
    /// The sum over the kinds in `flags`.
    int GetFreeProductBought(FreeProductType flags) const;
    void AddChestBoughtCount(ChestType chestType);
    int GetAllChestBoughtCount(ChestType chestType) const {
        return _data.ChestsBoughtCount.ValueOr(chestType);
    }
    int GetAllChestsBoughtCount() const;

    void AddOfferShowCount(const std::string& offerId);
    int GetOfferShowCount(const std::string& offerId) const { return _data.OfferShow.ValueOr(offerId); }
    void AddOpenPageCount(PageType pageType);
    int GetOpenPageCount(PageType pageType) const { return _data.PageOpenCount.ValueOr(pageType); }

    /// Returns the new count.
    int IncreaseTaskChestCollectedCount();
    int GetTaskChestCollectedCount() const { return _data.PlayerTaskChestCollectedCount; }

private:
    StageStatisticsData& GetOrCreateStageStatistics(const std::string& stageId);
};

}  // namespace boot
