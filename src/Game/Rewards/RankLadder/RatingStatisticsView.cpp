/*
 * Turns the player's rating and latest PvP matches into the texts, badge and spell rows of the
 * statistics panel. RefreshView drives it all: rank texts come from the current progress, then one
 * match list feeds the growth, the win percentage and the spell rows. CalculateSpellWinRates
 * tallies that list without touching the view, and CreateSpellWinRateViews makes rows from the
 * tally.
 */
#include "Game/Rewards/RankLadder/RatingStatisticsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/Progressions/RatingProgress.h"
#include "Game/Rewards/RankLadder/RankBadge.h"

namespace rewards {

ENGINE_REGISTER(SpellStatisticsView)
ENGINE_REGISTER(RatingStatisticsView)

namespace {

constexpr size_t BestSpellsCount = 3;

const boot::PlayerProgressModel& Progress() {
    return boot::GameDataService::Instance().PlayerProgress();
}

bool IsWin(const boot::MatchStatisticsData& match) {
    return match.Result == boot::MatchResult::Win;
}

}  // namespace

void SpellStatisticsView::Initialize(const casting::SpellConfig& config, int winRate, int winsCount,
                                     int loseCount) {
    cardImage->SetSprite(config.cardSprite);
    backgroundImage->SetSprite(config.Rarity().background);
    backgroundImage->SetAlpha(1);
    winRateText->SetText(fmt::format("{}% Wins", winRate));
    winsText->SetText(std::to_string(winsCount));
    losesText->SetText(std::to_string(loseCount));
}

void RatingStatisticsView::RefreshView() {
    // Rows are added on each refresh, so the old ones must go first or they would pile up.
    spellStatisticsContainer->DestroyChildren();
    SetRankTexts();
    const Matches matches = boot::GameDataService::Instance().PlayerStatistics().GetLeastMatchResults(
        boot::MatchType::Pvp, matchesForCalculating);
    // Without matches there is no start rating and the percentage would divide by zero, so the
    // growth and win texts stay as they are.
    if (matches.empty()) {
        return;
    }
    SetGrowthText(matches.back().RatingBeforeMatch);
    winLoseText->SetText(
        fmt::format("{}%", std::ranges::count_if(matches, IsWin) * 100 / engine::Count(matches)));
    CreateSpellWinRateViews(matches);
}

void RatingStatisticsView::SetRankTexts() {
    ratingValueText->SetText(std::to_string(Progress().Rating()));
    bestRatingText->SetText(std::to_string(Progress().BestRating()));
    const RankData step = RatingProgress::CalculateRankForRating(Progress().Rating());
    SetupRankBadge(step);
    const std::optional<RankData> next = RatingProgress::CalculateNextRank(step);
    nextRankOnText->SetText(next ? std::to_string(next->TargetRating) : "You have reached the maximum rank");
}

void RatingStatisticsView::SetupRankBadge(const RankData& step) {
    // A step without a rank leaves the badge as it was.
    if (const std::optional<Rank> rank = ranksConfig->GetRankOf(step)) {
        rankBadgeView->Initialize(*rank, step.Level);
    }
}

void RatingStatisticsView::SetGrowthText(int startRating) {
    // Widened to 64 bits before subtracting, so the difference of two ints cannot overflow.
    const int64_t growth = int64_t{Progress().Rating()} - startRating;
    growthText->SetColor(growth > 0 ? growColor : growth < 0 ? loseColor : defaultColor);
    growthText->SetText(std::to_string(growth));
}

void RatingStatisticsView::CreateSpellWinRateViews(const Matches& matches) {
    std::vector<SpellWinRate> rates = CalculateSpellWinRates(matches);
    // Being stable, the sort leaves spells with equal wins in order of first appearance.
    std::ranges::stable_sort(rates, std::greater(), &SpellWinRate::Wins);
    // The minimum matters because resize would pad a shorter list with empty entries.
    rates.resize(std::min(rates.size(), BestSpellsCount));
    for (const auto& [spell, wins, total] : rates) {
        if (wins > 0) {
            // Whatever is not a win counts as lost: 2 wins in 3 matches show 66%, 2 and 1.
            spellStatisticsPrefab.Instantiate(spellStatisticsContainer)
                ->Initialize(*spellsConfigs->GetSpell(spell), wins * 100 / total, wins, total - wins);
        }
    }
}

std::vector<SpellWinRate> RatingStatisticsView::CalculateSpellWinRates(const Matches& matches) {
    std::vector<SpellWinRate> rates;
    for (const boot::MatchStatisticsData& match : matches) {
        if (!match.SelectedSpells) {
            continue;
        }
        for (const boot::SpellStatisticsData& selected : *match.SelectedSpells) {
            // A spell listed twice in one match is counted twice, since each entry adds to the
            // total.
            const auto seen = std::ranges::find(rates, selected.Spell, &SpellWinRate::SpellId);
            SpellWinRate& rate =
                seen != rates.end() ? *seen : rates.emplace_back(SpellWinRate{selected.Spell});
            ++rate.MatchesTotal;
            rate.Wins += IsWin(match) ? 1 : 0;
        }
    }
    return rates;
}

}  // namespace rewards
