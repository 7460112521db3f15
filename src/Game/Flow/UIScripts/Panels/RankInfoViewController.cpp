/*
 * Turns the player's rating into a rank badge, a bar towards the next step and a mark for waiting
 * rewards. OnRatingChanged redraws without celebrating, while the first update and SetUnlocked
 * also compare the step with the one remembered in local settings. While `_locked` is set,
 * OnRatingChanged and FirstUpdate do nothing, so what SetLocked drew stays. Refresh itself doesn't
 * look at the flag; its callers must.
 */
#include "Game/Flow/UIScripts/Panels/RankInfoViewController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/Helpers/LocalSettingsHelper.h"
#include "Game/Rewards/Progressions/RanksConfig.h"
#include "Game/Rewards/Progressions/RatingProgress.h"
#include "Game/Rewards/RankLadder/RankBadge.h"
#include "Game/Rewards/Screen/RewardView.h"

namespace flow {

ENGINE_REGISTER(RankInfoViewController, &RankInfoViewController::OnRatingChanged)
ENGINE_REGISTER(RankLadderSwitcher)

void RankInfoViewController::WhenEnabled() {
    mainView->showStarted.SubscribeWhileEnabled(this, &RankInfoViewController::OnRatingChanged);
}

void RankInfoViewController::FirstUpdate() {
    if (!_locked) {
        Refresh(true);
    }
}

void RankInfoViewController::OnRatingChanged() {
    if (!_locked) {
        Refresh(false);
    }
}

void RankInfoViewController::Refresh(bool animateNewRank) {
    const boot::GameDataService& data = boot::GameDataService::Instance();
    const int rating = data.PlayerProgress().Rating();
    const rewards::RankData step = ShowRating(rating);
    if (animateNewRank) {
        const int last = common::LocalSettingsHelper::GetLastTargetRatingShown();
        // A stored 0 means that no step is remembered yet, so the current one is stored without an
        // effect. If 100 is stored and the step now has a target of 200, the effect starts and 200
        // replaces it, so the next call stays quiet.
        if (last != 0 && last != step.TargetRating) {
            AnimateNewRank();
        }
        common::LocalSettingsHelper::SetLastTargetRatingShown(step.TargetRating);
    }
    if (ratingText) {
        ratingText->SetText(std::to_string(rating));
    }
    ShowRewardMark(data.PlayerResources().AvailableRewards(boot::ProgressType::Rating) > 0);
}

void RankInfoViewController::SetLocked() {
    _locked = true;
    ShowRating(0);
    ShowRewardMark(false);
    // This has to follow ShowRating, which writes its own text to the same label.
    SetCustomRatingTextInSlider(lockedRatingText);
}

void RankInfoViewController::SetUnlocked() {
    _locked = false;
    // Passing true lets a step that changed during the lock be celebrated now.
    Refresh(true);
}

void RankInfoViewController::SetCustomRatingTextInSlider(const std::string& customText) {
    sliderText->SetText(customText);
}

rewards::RankData RankInfoViewController::ShowRating(int rating) {
    const rewards::RankData step = rewards::RatingProgress::CalculateRankForRating(rating);
    // A step without a rank in the config is an error: it throws before the badge, the bar or the
    // text is touched.
    const std::optional<rewards::Rank> rank = ranksConfig->GetRankOf(step);
    if (!rank) {
        throw engine::ArgumentOutOfRangeError("rank");
    }
    rankBadge->Initialize(*rank, step.Level);

    const std::optional<rewards::RankData> next = rewards::RatingProgress::CalculateNextSubRank(step);
    const auto from = static_cast<float>(step.TargetRating);
    // The bar covers only the way from this step to the next. With steps at 100 and 200, a rating
    // of 150 gives 0.5 and the numbers 150 and 200. On the last step the bar is full and the
    // second number is that step's own target.
    slider->SetValue(
        next ? (static_cast<float>(rating) - from) / (static_cast<float>(next->TargetRating) - from) : 1);
    sliderText->SetText(engine::Format(sliderTextFormat, rating, next.value_or(step).TargetRating));
    return step;
}

void RankInfoViewController::ShowRewardMark(bool isAvailable) {
    rewardAvailableView->SetActive(isAvailable);
    ratingTitleContainer->SetActive(!isAvailable);
    slider->Owner().SetActive(!isAvailable);
}

void RankInfoViewController::AnimateNewRank() {
    if (rewardView->IsShowingRewards()) {
        // Removing the handler first keeps it subscribed once, even if another new step arrives
        // while the rewards screen is still open.
        rewardView->RewardsClosed.Unsubscribe(this, &RankInfoViewController::PlayNewRank);
        rewardView->RewardsClosed.Subscribe(this, &RankInfoViewController::PlayNewRank);
    } else {
        PlayNewRank();
    }
}

void RankInfoViewController::PlayNewRank() {
    // Makes the wait a one-time matter, or each later closing of the rewards screen would play the
    // effect again.
    rewardView->RewardsClosed.Unsubscribe(this, &RankInfoViewController::PlayNewRank);
    newRankEffect->Play();
    newRankAnimator->Play();
}

}  // namespace flow
