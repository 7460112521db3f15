#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Rewards/Progressions/RankData.h"

namespace hero {
class SpellCardService;
}
namespace tutorial {
class ScenarioConfig;
}
namespace ui {
class ScrollView;
}

namespace rewards {

class RankView;
class RewardService;

/// The rank ladder: a row for each step up to a little beyond the highest reached. The rows are made once a
/// scene.
class RatingView final : public engine::Component {
public:
    /// With `updateScroll` it also jumps to the first rewards that wait, or else to the last step reached.
    void Refresh(bool updateScroll);
    void OnRatingChanged() { Refresh(true); }

private:
    void FirstUpdate() override;

    engine::Ref<RankView> CreateRankView(const RankData& step);
    void AddTutorialUIAnchorIfNeed(RankView& row) const;
    void OnRatingRewardsTap(RankData step);

    engine::Ref<RewardService> rewardService;
    engine::Ref<hero::SpellCardService> spellCardService;
    engine::Ref<tutorial::ScenarioConfig> targetScenario;  // the tutorial that points at the first rows
    engine::Ref<ui::ScrollView> scroll;
    engine::Ref<engine::SceneObject> ratingRewardsContainer;
    engine::Template<RankView> rankRowPrefab;
    engine::Template<RankView> subRankRowPrefab;
    engine::Template<RankView> cardSubRankRowPrefab;  // for a step that gives a spell
    int futureRanksCount = 4;
    int ranksInFogCount = 2;

    std::vector<engine::Ref<RankView>> _views;

    ENGINE_FIELDS(RatingView, rewardService, spellCardService, targetScenario, scroll, ratingRewardsContainer,
                  rankRowPrefab, subRankRowPrefab, cardSubRankRowPrefab, futureRanksCount, ranksInFogCount)
};

}  // namespace rewards
