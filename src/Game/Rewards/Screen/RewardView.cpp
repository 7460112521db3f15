/*
 * Runs the rewards screen: it listens to the reward service, opens the backdrop, shows the list
 * and then the chests one after another. Events fill _chestRewards and either show the list in
 * RewardPopup or go straight to the chests. Both popups report back through OnContinueTap, whose
 * coroutine Continue grants an outstanding match result, opens the next queued chest or closes the
 * screen. Match rewards other than chests stay ungranted while the list is shown, so that an ad
 * can still double them. _isCollectingRewards is set while that ad is under way, and Continue
 * waits for it to clear.
 */
#include "Game/Rewards/Screen/RewardView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/ScopeExit.h"
#include "Engine/Ui/Popup.h"
#include "Engine/Ui/View.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Boot/Pages/WindowEventHandler.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Rewards/RewardProcessor.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/RewardSource.h"
#include "Game/Rewards/Screen/ChestPopup.h"
#include "Game/Rewards/Screen/RewardPopup.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/AdvertisingLauncher.h"
#include "Game/Store/Advertising/RewardedSkipits.h"
#include "Game/Store/Catalog/ProductData.h"

namespace rewards {

using common::Logger;

ENGINE_REGISTER(RewardView, &RewardView::StartWatchAd)

namespace {

// True if the reward is of at least one of the kinds; a null reward is of none.
template <class... Kinds>
bool Is(const RewardPtr& reward) {
    return reward && (reward->As<Kinds>() || ...);
}

}  // namespace

// An empty list or a lone ProgressReward opens no screen; a ProgressReward beside gems does.
bool RewardView::NeedSkipRewardsScreen(const RewardList& rewards) {
    return rewards.empty() || (rewards.size() == 1 && Is<ProgressReward>(rewards.front()));
}

bool RewardView::IsSoloChest(const RewardList& rewards) {
    return rewards.size() == 1 && Is<ChestReward>(rewards.front());
}

// Also true for an empty list, as nothing in it is of the three kinds.
bool RewardView::IsOnlyResources(const RewardList& rewards) {
    return std::ranges::none_of(rewards, Is<ChestReward, ProgressReward, ScrollReward>);
}

RewardView::Chests RewardView::ChestsOf(const RewardList& rewards) {
    Chests chests;
    for (const RewardPtr& reward : rewards) {
        if (auto chest = std::dynamic_pointer_cast<ChestReward>(reward)) {
            chests.push_back(std::move(chest));
        }
    }
    return chests;
}

void RewardView::WhenEnabled() {
    rewardService->OnReceivedProductRewards.SubscribeWhileEnabled(this,
                                                                  &RewardView::OnReceivedProductRewards);
    rewardService->OnMatchResult.SubscribeWhileEnabled(this, &RewardView::OnMatchResult);
    rewardService->OnReceivedLevelRewards.SubscribeWhileEnabled(this, &RewardView::OnReceivedLevelRewards);
    rewardService->OnReceivedRatingRewards.SubscribeWhileEnabled(this, &RewardView::OnReceivedRatingRewards);
    rewardService->OnReceivedRewards.SubscribeWhileEnabled(this, &RewardView::OnReceivedRewards);
    // A finished chest comes back along the same path as a list that was tapped through.
    chestPopup->OnContinue.SubscribeWhileEnabled(this, &RewardView::OnContinueTap);
}

void RewardView::OnMatchResult(const MatchResultsEventArgs& args) {
    Logger::LogDebug(this, "OnMatchResult");
    if (!NeedSkipRewardsScreen(args.Rewards)) {
        Start(ShowMatchRewards(args));
    }
}

// The arguments are copied, since the coroutine goes on after the event's call has returned. The
// chests are granted and saved before anything is shown; the rest waits for GrantMatchRewards.
engine::Routine RewardView::ShowMatchRewards(MatchResultsEventArgs args) {
    const Chests chests = ChestsOf(args.Rewards);
    co_await rewardService->RewardProcessor()->CollectAndSave({chests.begin(), chests.end()},
                                                              RewardSource::Match);
    _chestRewards = chests;
    RewardShow();
    ActivateRewardPopup();
    // Has to follow ActivateRewardPopup, which hides the button.
    TryToShowDoubleMatchRewardButton();
    rewardPopup->OnReceivedMatchRewards(args, OnAllRawRewardsShowed());
}

void RewardView::OnReceivedRewards(const SimpleRewardsEventArgs& args) {
    if (args.NeedRewardsScreen && OpenForGrantedRewards(args.Rewards, "OnReceivedRewards")) {
        ActivateRewardPopup().OnReceivedRewards(args, OnAllRawRewardsShowed());
    }
}

void RewardView::OnReceivedProductRewards(const ProductRewardsEventArgs& args) {
    // A lone chest gets the screen whatever the product says, and the product is then not looked
    // at.
    const bool needsScreen = IsSoloChest(args.Rewards) ||
                             engine::Require(args.singleProductData, "product").IsNeedToShowRewardScreen;
    if (needsScreen && OpenForGrantedRewards(args.Rewards, "OnReceivedProductRewards")) {
        ActivateRewardPopup().OnReceivedProductRewards(args, OnAllRawRewardsShowed());
    }
}

void RewardView::OnReceivedLevelRewards(const LevelRewardsEventArgs& args) {
    Logger::LogDebug(this, "OnReceivedLevelRewards");
    OpenForLadderRewards(args.Rewards, progressView);
}

void RewardView::OnReceivedRatingRewards(const RatingRewardsEventArgs& args) {
    Logger::LogDebug(this, "OnReceivedRatingRewards");
    OpenForLadderRewards(args.Rewards, ratingView);
}

// Returns true if the caller still has to fill the list. A lone chest needs no list: the screen
// opens, the queue starts at once and the result is false.
bool RewardView::OpenForGrantedRewards(const RewardList& rewards, std::string_view eventName) {
    if (NeedSkipRewardsScreen(rewards)) {
        return false;
    }
    QueueHeldChests();
    Logger::LogDebug(this, fmt::format("{} - ChestRewards: {}", eventName, _chestRewards.size()));
    RewardShow();
    if (IsSoloChest(rewards)) {
        OnContinueTap();
        return false;
    }
    return true;
}

// Ladder rewards go without a list: with a chest, progress or scroll among them the screen moves
// straight on to the queued chests, while 50 gems alone open nothing. The ladder's view is hidden
// meanwhile, and Close brings it back.
void RewardView::OpenForLadderRewards(const RewardList& rewards, engine::Ref<ui::View> ladder) {
    if (NeedSkipRewardsScreen(rewards) || IsOnlyResources(rewards)) {
        return;
    }
    QueueHeldChests();
    RewardShow();
    _returnBackView = std::move(ladder);
    _returnBackView->HideAtOnce();
    OnContinueTap();
}

void RewardView::QueueHeldChests() {
    // The queue is rebuilt from the chests the player holds, not just from those of the present
    // event.
    _chestRewards.clear();
    for (const std::shared_ptr<ChestReward>& chest : rewardService->GetPlayerChests()) {
        // A chest is held until the last of its contents is granted; a copy made before then would pay again.
        if (!chestPopup->IsGranting(chest->Id)) {
            _chestRewards.push_back(chest);
        }
    }
}

void RewardView::RewardShow() {
    _isShowingRewards = true;
    background->SetActive(true);
    windowEventHandler->OnWindowOpen();
}

RewardPopup& RewardView::ActivateRewardPopup() {
    rewardPopup->Owner().SetActive(true);
    rewardPopup->ShowDoubleRewardButton(false);
    return *rewardPopup;
}

void RewardView::TryToShowDoubleMatchRewardButton() {
    const auto result = rewardService->MatchResult();
    const auto ads = store::AdvertisingLauncher::Instance();
    // Needs a match result that allows doubling and an ad launcher that is ready.
    rewardPopup->ShowDoubleRewardButton(result && !result->SkipDoubleReward && ads && ads->IsInitialized());
}

std::function<void()> RewardView::OnAllRawRewardsShowed() {
    return [self = engine::Ref(this)] { self->OnContinueTap(); };
}

void RewardView::OnContinueTap() {
    _protectedCoroutine.StartCoroutine(*this, Continue());
}

engine::Routine RewardView::Continue() {
    // Going on while an ad is pending would grant the match rewards singly before the answer, and
    // a chest still being granted must not have its popup replaced or hidden.
    co_await engine::While([&] { return _isCollectingRewards || chestPopup->IsGranting(); });
    co_await TryCollectMatchRewards();
    while (!_chestRewards.empty()) {
        Logger::LogDebug(this, fmt::format("ChestRewards: {}", _chestRewards.size()));
        const std::shared_ptr<ChestReward> chest = _chestRewards.front();
        // Taken off before the attempt, so a chest that fails is not tried again in this loop.
        _chestRewards.pop_front();
        if (chest->Rewards.empty()) {
            ChestPopup::LogEmptyChest(this, *chest);
            continue;
        }
        rewardPopup->Owner().SetActive(false);
        // A chest that cannot be shown stays held, and must not leave the player before a bare backdrop.
        const auto show = [&] {
            ShowChestPopup(chest);
            return true;
        };
        if (engine::GuardedOr(false, show)) {
            // The chest is on screen now; its OnContinue starts Continue afresh for the next one.
            co_return;
        }
    }
    Close();
}

void RewardView::ShowChestPopup(std::shared_ptr<ChestReward> chest) {
    // SetChest may throw, so it comes before the popup is activated.
    chestPopup->SetChest(std::move(chest));
    chestPopup->Owner().SetActive(true);
    chestPopup->StartAnimation();
}

void RewardView::Close() {
    // Emptied here so that a later close, of a screen opened without a ladder, shows no old view.
    if (const engine::Ref<ui::View> ladder = std::exchange(_returnBackView, {})) {
        ladder->ShowAtOnce();
    }
    _isShowingRewards = false;
    rewardPopup->Owner().SetActive(false);
    chestPopup->Owner().SetActive(false);
    background->SetActive(false);
    windowEventHandler->OnWindowClose();
    // Raised last, so listeners find the screen already closed.
    RewardsClosed.Raise();
}

void RewardView::StartWatchAd() {
    try {
        store::RewardedSkipits& ads = boot::MetaGameContext::Instance()->RewardedSkipits();
        // A tap is ignored while an ad, a grant or Continue is under way, otherwise the same
        // rewards could be collected twice.
        if (_isCollectingRewards || _protectedCoroutine.IsCoroutineRunning() || ads.IsBusy()) {
            return;
        }
        _isCollectingRewards = true;
        // The launcher outlives the screen, so an answer that comes after the screen's end is still heard.
        const engine::Ref<store::AdvertisingLauncher> launcher = store::AdvertisingLauncher::Instance();
        ads.ShowRewardedOrUseSkipits(
            launcher ? static_cast<engine::Component&>(*launcher) : *this,
            adPlacementsConfig->placementMatchCollectX2,
            [view = engine::Ref(this)](bool success, const std::string& message) {
                if (view) {
                    view->OnAdvertisingComplete(success, message);
                } else {
                    Logger::LogError("RewardView", "Failed to double reward: " + message);
                }
            },
            std::bind_front(&RewardView::RewardedShowResult, this));
    } catch (const std::exception& error) {
        _isCollectingRewards = false;
        Logger::LogException(error);
    }
}

void RewardView::RewardedShowResult(bool isShown) {
    // Only a failure to show clears the flag here; after a shown ad it stays set until the
    // collecting coroutine ends.
    if (!isShown) {
        _isCollectingRewards = false;
        ShowFailedWindow("Ad Failed", "Ad is not available.");
    }
}

void RewardView::OnAdvertisingComplete(bool success, const std::string& message) {
    try {
        if (!success) {
            Logger::LogError(this, "Failed to double reward: " + message);
        }
        // A failed ad still pays the plain rewards.
        Start(success ? CollectMatchRewardsDouble() : TryCollectMatchRewards());
    } catch (const std::exception& error) {
        Logger::LogException(error);
        RewardedShowResult(false);
    }
}

engine::Routine RewardView::TryCollectMatchRewards() {
    // Clears the flag on every way out, an exception included, or Continue would go on waiting.
    const engine::ScopeExit done([this] { _isCollectingRewards = false; });
    if (const auto& result = rewardService->CalculatedMatchResult()) {
        co_await GrantMatchRewards(result->Rewards);
    }
}

engine::Routine RewardView::CollectMatchRewardsDouble() {
    const engine::ScopeExit done([this] { _isCollectingRewards = false; });
    if (!rewardService->CalculatedMatchResult()) {
        co_return;
    }
    const RewardList rewards = rewardService->CalculatedMatchResult()->Rewards;
    // The list is a copy, but its pointers still lead to the same rewards, so the doubling changes
    // the result's own objects: a count of 5 becomes 10 there and in the list shown next.
    for (const RewardPtr& reward : rewards) {
        reward->MultiplyCount(2);
    }
    co_await GrantMatchRewards(rewards);
    OnCollectMatchRewardsDouble(rewards);
}

engine::Routine RewardView::GrantMatchRewards(RewardList rewards) {
    // The chests have been held since the list was shown, and the grant holds them again.
    for (const std::shared_ptr<ChestReward>& chest : ChestsOf(rewards)) {
        co_await rewardService->RemoveChest(chest);
    }
    co_await rewardService->CollectMatchRewards(rewards);
    rewardPopup->ShowDoubleRewardButton(false);
}

void RewardView::OnCollectMatchRewardsDouble(const RewardList& rewards) {
    Logger::LogDebug(this, "OnCollectMatchRewardsDouble");
    if (NeedSkipRewardsScreen(rewards)) {
        return;
    }
    // The list opens again with the doubled counts, and its tap leads on to these chests.
    _chestRewards = ChestsOf(rewards);
    RewardShow();
    ActivateRewardPopup().OnCollectMatchRewardsDouble(rewards, OnAllRawRewardsShowed());
}

void RewardView::ShowFailedWindow(const std::string& title, const std::string& message) const {
    ui::Popup::Create(popup)->SetTexts(title, message).Show();
}

}  // namespace rewards
