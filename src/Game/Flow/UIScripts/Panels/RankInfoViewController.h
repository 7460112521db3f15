#pragma once

#include <string>

#include "Engine/Scene/Component.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Rewards/Progressions/RankData.h"

namespace engine {
class ParticleEmitter;
}  // namespace engine
namespace rewards {
class RankBadge;
class RanksConfig;
class RewardView;
}  // namespace rewards
namespace ui {
class Animation;
class Container;
class Slider;
class Text;
}  // namespace ui

namespace flow {

/// Shows the player's rank and the way to its next step, and celebrates each new step once.
class RankInfoViewController final : public engine::Component {
public:
    /// The first step that is shown with `animateNewRank` is only remembered.
    void Refresh(bool animateNewRank);
    void OnRatingChanged();

    /// Locked, it shows the first rank and `lockedRatingText`, whatever the rating.
    void SetLocked();
    void SetUnlocked();
    void SetCustomRatingTextInSlider(const std::string& customText);

    /// Waits for the rewards screen to close, if that is open.
    void AnimateNewRank();

private:
    void WhenEnabled() override;
    void FirstUpdate() override;
    rewards::RankData ShowRating(int rating);
    void ShowRewardMark(bool isAvailable);
    void PlayNewRank();

    engine::Ref<ui::Container> mainView;
    engine::Ref<rewards::RankBadge> rankBadge;
    engine::Ref<rewards::RanksConfig> ranksConfig;
    engine::Ref<ui::Slider> slider;
    engine::Ref<ui::Text> sliderText;
    std::string sliderTextFormat = "{0}/{1}";
    engine::OptionalRef<ui::Text> ratingText;
    engine::Ref<engine::SceneObject> rewardAvailableView;
    engine::Ref<engine::SceneObject> ratingTitleContainer;
    engine::Ref<rewards::RewardView> rewardView;
    engine::Ref<engine::ParticleEmitter> newRankEffect;
    engine::Ref<ui::Animation> newRankAnimator;
    std::string lockedRatingText = "Calibration";
    bool _locked = false;

    ENGINE_FIELDS(RankInfoViewController, mainView, rankBadge, ranksConfig, slider, sliderText,
                  sliderTextFormat, ratingText, rewardAvailableView, ratingTitleContainer, rewardView,
                  newRankEffect, newRankAnimator, lockedRatingText)
};

/// Lets an `UnlockableItem` lock and unlock the rank panel.
class RankLadderSwitcher final : public common::AbstractSwitcher {
public:
    void SetFirst() override { SetUnlocked(); }
    void SetSecond() override { SetLocked(); }
    void SetUnlocked() { rankInfoViewController->SetUnlocked(); }
    void SetLocked() { rankInfoViewController->SetLocked(); }

private:
    engine::Ref<RankInfoViewController> rankInfoViewController;

    ENGINE_FIELDS(RankLadderSwitcher, rankInfoViewController)
};

}  // namespace flow
