/*
 * Declares two components, a panel and the row it makes for a spell, with the tally record that
 * links them. The panel refreshes itself on its first update and again whenever RefreshView is
 * called. The tally is static and needs only a match list, so it can be used without a panel.
 */
#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Records/PlayerStatisticsData.h"

namespace casting {
// Forward declarations are enough here because the header uses these types only through references
// and Ref; the .cpp includes the full ones it needs.
class SpellCollectionConfig;
class SpellConfig;
}  // namespace casting
namespace ui {
class Image;
class Text;
}  // namespace ui

namespace rewards {

class RankBadge;
class RanksConfig;
struct RankData;

// Wins never exceeds MatchesTotal, and a tallied spell has a total of at least 1, so the division
// for its win rate is sound.
struct SpellWinRate {
    boot::SpellId SpellId{};
    int Wins = 0;
    int MatchesTotal = 0;
};

/// How one spell has done in the rated matches.
class SpellStatisticsView final : public engine::Component {
public:
    // The win rate is a whole percentage, worked out by the caller.
    void Initialize(const casting::SpellConfig& config, int winRate, int winsCount, int loseCount);

private:
    engine::Ref<ui::Image> cardImage;
    engine::Ref<ui::Image> backgroundImage;
    engine::Ref<ui::Text> winRateText;
    engine::Ref<ui::Text> winsText;
    engine::Ref<ui::Text> losesText;

    ENGINE_FIELDS(SpellStatisticsView, cardImage, backgroundImage, winRateText, winsText, losesText)
};

/// The head of the rank ladder: the rating and its rank, and the record of the latest rated matches.
class RatingStatisticsView final : public engine::Component {
public:
    using Matches = std::vector<boot::MatchStatisticsData>;

    void RefreshView();

    /// In the order in which the spells first appear.
    static std::vector<SpellWinRate> CalculateSpellWinRates(const Matches& matches);

private:
    void FirstUpdate() override { RefreshView(); }
    void SetRankTexts();
    void SetupRankBadge(const RankData& step);
    void SetGrowthText(int startRating);
    void CreateSpellWinRateViews(const Matches& matches);

    engine::Ref<RankBadge> rankBadgeView;
    engine::Ref<ui::Text> ratingValueText;
    engine::Ref<ui::Text> winLoseText;
    engine::Ref<ui::Text> bestRatingText;
    engine::Ref<ui::Text> growthText;
    engine::Ref<ui::Text> nextRankOnText;
    engine::Ref<engine::SceneObject> spellStatisticsContainer;
    engine::Template<SpellStatisticsView> spellStatisticsPrefab;
    // The number of matches asked for; the percentage divides by the number received, which may be
    // smaller.
    int matchesForCalculating = 15;
    engine::Ref<RanksConfig> ranksConfig;
    engine::Ref<casting::SpellCollectionConfig> spellsConfigs;
    engine::Color growColor{0, 1, 0, 1};
    engine::Color loseColor{1, 0, 0, 1};
    // Used when the rating is exactly where it started.
    engine::Color defaultColor;

    ENGINE_FIELDS(RatingStatisticsView, rankBadgeView, ratingValueText, winLoseText, bestRatingText,
                  growthText, nextRankOnText, spellStatisticsContainer, spellStatisticsPrefab,
                  matchesForCalculating, ranksConfig, spellsConfigs, growColor, loseColor, defaultColor)
};

}  // namespace rewards
