#pragma once

#include <deque>

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"
#include "Game/Common/Tools/ProtectedCoroutineLauncher.h"
#include "Game/Rewards/RewardEventArgs.h"

namespace boot {
class WindowEventHandler;
}
namespace store {
class AdPlacementsConfig;
}
namespace ui {
class View;
}

namespace rewards {

class ChestPopup;
class ChestReward;
class RewardPopup;
class RewardService;

/// The rewards screen. It opens by itself on the events of `RewardService`: first the list of rewards, then
/// the chests one after another. A match's rewards are granted when the player doubles them or moves on.
class RewardView final : public engine::Component {
public:
    bool IsShowingRewards() const { return _isShowingRewards; }
    /// Doubles the match's rewards for a skip ticket or an advertisement.
    void StartWatchAd();

    /// Empty, or experience alone.
    static bool NeedSkipRewardsScreen(const RewardList& rewards);
    static bool IsSoloChest(const RewardList& rewards);
    /// No chest, scroll or experience.
    static bool IsOnlyResources(const RewardList& rewards);

    engine::Event<> RewardsClosed;

private:
    using Chests = std::deque<std::shared_ptr<ChestReward>>;

    void WhenEnabled() override;

    void OnMatchResult(const MatchResultsEventArgs& args);
    engine::Routine ShowMatchRewards(MatchResultsEventArgs args);
    void OnReceivedRewards(const SimpleRewardsEventArgs& args);
    void OnReceivedProductRewards(const ProductRewardsEventArgs& args);
    void OnReceivedLevelRewards(const LevelRewardsEventArgs& args);
    void OnReceivedRatingRewards(const RatingRewardsEventArgs& args);
    /// Tells whether the rewards still need their list.
    bool OpenForGrantedRewards(const RewardList& rewards, std::string_view eventName);
    void OpenForLadderRewards(const RewardList& rewards, engine::Ref<ui::View> ladder);
    void QueueHeldChests();
    void RewardShow();
    RewardPopup& ActivateRewardPopup();
    void TryToShowDoubleMatchRewardButton();
    std::function<void()> OnAllRawRewardsShowed();

    void OnContinueTap();
    engine::Routine Continue();
    void ShowChestPopup(std::shared_ptr<ChestReward> chest);
    void Close();

    void RewardedShowResult(bool isShown);
    void OnAdvertisingComplete(bool success, const std::string& message);
    engine::Routine TryCollectMatchRewards();
    engine::Routine CollectMatchRewardsDouble();
    engine::Routine GrantMatchRewards(RewardList rewards);
    void OnCollectMatchRewardsDouble(const RewardList& rewards);
    void ShowFailedWindow(const std::string& title, const std::string& message) const;

    static Chests ChestsOf(const RewardList& rewards);

    engine::Ref<engine::SceneObject> background;
    engine::Ref<RewardService> rewardService;
    engine::Ref<boot::WindowEventHandler> windowEventHandler;
    engine::Ref<RewardPopup> rewardPopup;
    engine::Ref<ChestPopup> chestPopup;
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;
    std::string popup = "Message";  // reports an advertisement that cannot be shown
    engine::Ref<ui::View> ratingView;
    engine::Ref<ui::View> progressView;

    common::ProtectedCoroutineLauncher _protectedCoroutine;
    engine::Ref<ui::View> _returnBackView;
    Chests _chestRewards;
    bool _isShowingRewards = false;
    bool _isCollectingRewards = false;  // from the tap on the double button until its outcome is granted

    ENGINE_FIELDS(RewardView, background, rewardService, windowEventHandler, rewardPopup, chestPopup,
                  adPlacementsConfig, popup, ratingView, progressView)
};

}  // namespace rewards
