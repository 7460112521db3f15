/*
 * Keeps running counters about play in one record and works out totals from them on request. Keyed
 * counters gain a missing entry through the index operator and grow through Increase, so they stop
 * at the limit of int instead of wrapping. Changes to a stage go through one get-or-create helper,
 * while the const readers add nothing. No change raises an event, and ApplyChanges has to follow
 * to save it.
 */
#include "Game/Boot/GameData/Models/PlayerStatisticsModel.h"

#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {
namespace {

// Adds up the values and ignores the keys: counts of 3 and 4 give 7, and an empty map gives 0.
template <class Key>
int Total(const engine::OrderedMap<Key, int>& counts) {
    return SumOf(counts, [](const auto& entry) { return entry.second; });
}

}  // namespace

void PlayerStatisticsModel::AddMatchStatistics(MatchType matchType, MatchStatisticsData statisticsData) {
    // The lookup comes before the streaks change, so a match type without a list throws with
    // nothing counted.
    std::vector<MatchStatisticsData>& matches = _data.MatchStatistics.At(matchType);
    if (matchType == MatchType::Pvp) {
        // Any result other than Win extends the losing streak. After two wins, such a match turns
        // the win and lose streaks from 2 and 0 into 0 and 1.
        const bool isWin = statisticsData.Result == MatchResult::Win;
        Increase(isWin ? _data.WinStreak : _data.LoseStreak);
        (isWin ? _data.LoseStreak : _data.WinStreak) = 0;
    }
    // The move comes last because the result is read from the same object above.
    matches.push_back(std::move(statisticsData));
}

const std::vector<MatchStatisticsData>& PlayerStatisticsModel::GetMatchResults(MatchType matchType) const {
    // Find lets a type without a list yield a shared empty one. That list is static, so the
    // returned reference stays valid.
    const auto* matches = _data.MatchStatistics.Find(matchType);
    return matches ? *matches : NoEntries<std::vector<MatchStatisticsData>>();
}

std::vector<MatchStatisticsData> PlayerStatisticsModel::GetLeastMatchResults(MatchType matchType,
                                                                             int count) const {
    // Sorting works on a copy, so the record keeps its matches in the order they were added.
    std::vector<MatchStatisticsData> matches = GetMatchResults(matchType);
    // Matches with equal start times keep their stored order.
    std::ranges::stable_sort(matches, std::greater(), &MatchStatisticsData::StartTimeMs);
    // The clamp keeps resize from adding blank matches or receiving a negative size. With 3 stored
    // matches, a count of 10 gives 3 and a count of -1 gives none.
    matches.resize(std::clamp(count, 0, engine::Count(matches)));
    return matches;
}

int PlayerStatisticsModel::GetTotalMatchCount(MatchType matchType) const {
    return engine::Count(GetMatchResults(matchType));
}

void PlayerStatisticsModel::IncreaseCoreInCounter() {
    Increase(_data.CoreInCounter);
}

const StageStatisticsData& PlayerStatisticsModel::GetStageStatistics(const std::string& stageId) {
    // Callers get a read-only view of the live entry, so later changes to the stage show through
    // it.
    return GetOrCreateStageStatistics(stageId);
}

StageStatisticsData& PlayerStatisticsModel::GetOrCreateStageStatistics(const std::string& stageId) {
    return _data.StageStatistics[stageId];
}

void PlayerStatisticsModel::CompleteStage(const std::string& stageId, int wavesCount) {
    StageStatisticsData& stage = GetOrCreateStageStatistics(stageId);
    Increase(stage.CompleteCount);
    stage.Tries = 0;
    stage.AdViews = 0;
    stage.MaxWavesComplete = wavesCount;
}

void PlayerStatisticsModel::AddStageTries(const std::string& stageId) {
    Increase(GetOrCreateStageStatistics(stageId).Tries);
}

void PlayerStatisticsModel::AddStageAdViews(const std::string& stageId) {
    Increase(GetOrCreateStageStatistics(stageId).AdViews);
}

void PlayerStatisticsModel::SetWavesCompleteCount(const std::string& stageId, int wavesCount) {
    // The reference writes straight into the entry: with 7 stored, 5 leaves 7 and 9 replaces it.
    int& best = GetOrCreateStageStatistics(stageId).MaxWavesComplete;
    best = std::max(best, wavesCount);
}

int PlayerStatisticsModel::GetCompletedStageCount() const {
    return SumOf(_data.StageStatistics, [](const auto& entry) { return entry.second.CompleteCount; });
}

void PlayerStatisticsModel::CurrencyChanged(CurrencyType currencyType, int count,
                                            CurrencyActionType currencyActionType) {
    // The entry is created before the action is checked, so an action that is neither Spend nor
    // Earn leaves both totals alone but still adds the currency.
    CurrencyStatisticsData& currency = _data.CurrencyStatistics[currencyType];
    if (currencyActionType == CurrencyActionType::Spend) {
        Increase(currency.Spend, count);
    } else if (currencyActionType == CurrencyActionType::Earn) {
        Increase(currency.Earned, count);
    }
}

const CurrencyStatisticsData& PlayerStatisticsModel::GetCurrencyStatistics(CurrencyType currencyType) {
    return _data.CurrencyStatistics[currencyType];
}

void PlayerStatisticsModel::AddCastSpell(SpellId spellId) {
    Increase(_data.PveCastSpellCount[spellId]);
}

int PlayerStatisticsModel::GetAllCastSpellsCount() const {
    return Total(_data.PveCastSpellCount);
}

void PlayerStatisticsModel::AddFreeProductBuy(FreeProductType freeProductType) {
    Increase(_data.FreeProductsCount[freeProductType]);
}

int PlayerStatisticsModel::GetFreeProductBought(FreeProductType flags) const {
    // One call can combine several kinds. With 2 bought of one kind and 5 of another, both flags
    // together give 7 and the first alone gives 2.
    return SumOf(_data.FreeProductsCount,
                 [flags](const auto& entry) { return HasFlag(flags, entry.first) ? entry.second : 0; });
}

void PlayerStatisticsModel::AddChestBoughtCount(ChestType chestType) {
    Increase(_data.ChestsBoughtCount[chestType]);
}

int PlayerStatisticsModel::GetAllChestsBoughtCount() const {
    return Total(_data.ChestsBoughtCount);
}

void PlayerStatisticsModel::AddOfferShowCount(const std::string& offerId) {
    // ProductsModel has a separate show count that can be cleared; this one has no reset here.
    Increase(_data.OfferShow[offerId]);
}

void PlayerStatisticsModel::AddOpenPageCount(PageType pageType) {
    Increase(_data.PageOpenCount[pageType]);
}

int PlayerStatisticsModel::IncreaseTaskChestCollectedCount() {
    Increase(_data.PlayerTaskChestCollectedCount);
    // Once the counter has reached the limit of int, repeated calls return the same number.
    return _data.PlayerTaskChestCollectedCount;
}

}  // namespace boot
