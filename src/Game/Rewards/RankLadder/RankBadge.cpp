/*
 * Fills a rank badge: a rating is resolved to a ladder step, the step to a name and icon, and the
 * step's level to a pattern of stars.
 */
#include "Game/Rewards/RankLadder/RankBadge.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/Progressions/RatingProgress.h"

namespace rewards {

ENGINE_REGISTER(RankBadge)

void RankBadge::Initialize(const Rank& rank, int rankLevel) {
    rankText->SetText(rank.name);
    rankImage->SetSprite(rank.icon);
    // The name and icon are already replaced at this point; only the stars are left alone.
    if (rankLevel < 0) {
        return;
    }
    // Level 0 shows no star, 1 the middle one, 2 the separate two-star object, and 3 or more the
    // three single stars. All four are set each time, so nothing remains from an earlier rank.
    twoStarts->SetActive(rankLevel == 2);
    leftStar->SetEnabled(rankLevel >= 3);
    midStar->SetEnabled(rankLevel == 1 || rankLevel >= 3);
    rightStar->SetEnabled(rankLevel >= 3);
}

void RankBadge::ShowRating(const RanksConfig& ranks, int rating) {
    const RankData step = RatingProgress::CalculateRankForRating(rating);
    if (const std::optional<Rank> rank = ranks.GetRankOf(step)) {
        Initialize(*rank, step.Level);
    }
}

void RankBadge::SetCustomRankText(const std::string& text) {
    rankText->SetText(text);
}

}  // namespace rewards
