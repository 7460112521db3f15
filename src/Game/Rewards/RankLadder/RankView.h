#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Template.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Rewards/Progressions/RankData.h"
#include "Game/Rewards/RankLadder/RatingRewardItems.h"
#include "Game/Tutorial/Scenario/Anchors/AnchorTypes.h"

namespace boot {
class PlayerProgressModel;
}
namespace hero {
class SpellCardService;
}
namespace tutorial {
class UIAnchor;
}

namespace rewards {

class LadderRewardsParticles;
class RankBadge;
class RanksConfig;
struct Rank;

/// A row of the rank ladder: one step's badge and rewards, and its piece of the bar.
class RankView final : public engine::Component {
public:
    void Initialize(const rewards::RankData& rankData, const RewardList& rewards,
                    boot::RewardCollectionState rewardState,
                    const boot::PlayerProgressModel& playerProgressModel,
                    engine::Ref<hero::SpellCardService> spellCardService);
    void SetState(boot::RewardCollectionState state);
    /// A row that is no longer current keeps that look until the next `SetState`.
    void SetAsCurrent(bool isCurrent);
    /// A row without rewards never looks collectable.
    void SetView(RankRowState state);
    void UpdateBar();
    void UpdateTexts(const Rank& rank, const rewards::RankData& rankData);
    /// Plays the collect burst and then raises `OnViewTap`, if the rewards are waiting.
    void OnTap();
    engine::Ref<tutorial::UIAnchor> AddUIAnchor(tutorial::UIAnchorType type);

    /// For authoring: these show a look, and find the switchers below the row.
    void SetState_NotReached() { SetView(RankRowState::NotReached); }
    void SetState_Reached_CanCollect() { SetView(RankRowState::Reached_CanCollect); }
    void SetState_Reached_Collected() { SetView(RankRowState::Reached_Collected); }
    void SetState_Current_CanCollect() { SetView(RankRowState::Current_CanCollect); }
    void SetState_Current_Collected() { SetView(RankRowState::Current_Collected); }
    void GetAllSwitchers();

    const rewards::RankData& RankData() const { return _rankData; }
    boot::RewardCollectionState RewardCollectionState() const { return _state; }
    engine::Ref<engine::RectTransform> RectTransform() const { return rect; }

    static RankRowState GetRankRowState(boot::RewardCollectionState state, bool isCurrent);
    /// A row is half full at its own rating, so that the bars of neighbours join up. Below 0 is empty.
    static float CalculateFill(int targetRating, int rating);

    engine::Event<rewards::RankData> OnViewTap;

private:
    engine::Ref<IRatingViewRefreshState> SpawnItem(const RewardPtr& reward);
    void RefreshItems();

    engine::Ref<RankBadge> rankBadge;
    engine::Ref<RanksConfig> ranksConfig;
    engine::Ref<ui::Text> ratingText;
    engine::Ref<ui::Image> fillImage;
    engine::Ref<engine::RectTransform> rect;
    engine::Ref<engine::RectTransform> collectButtonRect;
    engine::Ref<LadderRewardsParticles> ladderRewardsParticles;
    engine::Ref<ui::Text> rankNameLabel;
    engine::Ref<ui::Text> rankDescriptionLabel;
    std::string subRankDescriptionFormat = "Tier {0}";
    std::string mainRankDescription = "Main Tier";
    engine::Ref<engine::SceneObject> rewardsContainer;
    engine::Template<RatingRewardItem> rewardPrefab;
    engine::Template<RatingChestRewardItem> chestRewardPrefab;
    engine::Template<CardRatingRewardItem> cardRewardPrefab;
    RankRowSwitchers rankRowSwitchers;

    const boot::PlayerProgressModel* _playerProgressModel = nullptr;  // outlives every scene
    engine::Ref<hero::SpellCardService> _spellCardService;
    std::vector<std::pair<engine::Ref<IRatingViewRefreshState>, RewardPtr>> _rewards;
    rewards::RankData _rankData;
    boot::RewardCollectionState _state = boot::RewardCollectionState::Locked;
    bool _isCurrent = false;

    ENGINE_FIELDS(RankView, rankBadge, ranksConfig, ratingText, fillImage, rect, collectButtonRect,
                  ladderRewardsParticles, rankNameLabel, rankDescriptionLabel, subRankDescriptionFormat,
                  mainRankDescription, rewardsContainer, rewardPrefab, chestRewardPrefab, cardRewardPrefab,
                  rankRowSwitchers)
};

}  // namespace rewards
