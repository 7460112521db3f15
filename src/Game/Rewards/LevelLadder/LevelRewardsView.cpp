/*
 * Shows one level's row on the reward ladder: its items, its state and its piece of the progress
 * bar. Initialization stores the level and the progress model and creates the items; each refresh
 * then applies the collection state and reads the progress anew. A tap on an unlocked row sends
 * the items to the particle effect, whose callback raises the tap event with the level.
 */
#include "Game/Rewards/LevelLadder/LevelRewardsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/Models/PlayerProgressModel.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Rewards/Widgets/LadderRewardsParticles.h"
#include "Game/Tutorial/Scenario/Anchors/UIAnchor.h"

namespace rewards {

using boot::RewardCollectionState;

ENGINE_REGISTER(LevelRewardsView, &LevelRewardsView::OnTap)

void LevelRewardsView::Initialize(int level, const RewardList& rewards, bool isInFog, bool isParity,
                                  const boot::PlayerProgressModel& playerProgressModel,
                                  engine::Ref<hero::SpellCardService> spellCardService) {
    _level = level;
    _isInFog = isInFog;
    _isParity = isParity;
    // Only the address is kept, so the model must outlive this view.
    _playerProgressModel = &playerProgressModel;
    _spellCardService = std::move(spellCardService);
    levelText->SetText(std::to_string(level));
    for (const RewardPtr& reward : SortRewards(rewards)) {
        AddItem(reward);
    }
    // The bar needs the level and the model, so this follows their assignment.
    UpdateBar();
}

void LevelRewardsView::Refresh(RewardCollectionState levelRewardState, bool isInFog) {
    const bool isLocked = levelRewardState == RewardCollectionState::Locked;
    const bool canCollect = levelRewardState == RewardCollectionState::Unlocked;
    const bool isCollected = levelRewardState == RewardCollectionState::Collected;
    // An unknown state is refused before anything changes, so the row keeps its last consistent
    // look.
    if (!isLocked && !canCollect && !isCollected) {
        throw engine::ArgumentOutOfRangeError("levelRewardState");
    }
    _levelRewardState = levelRewardState;
    _isInFog = isInFog;
    overlay->SetActive(isCollected);
    backgroundImage->SetSprite(canCollect ? activeImage : baseImage);
    RefreshItems(canCollect);
    common::SwitchAll(canCollectSwitchers, canCollect);
    common::SwitchAll(lockedSwitchers, isLocked);
    common::SwitchAll(collectedSwitchers, isCollected);
    common::SwitchAll(paritySwitchers, _isParity);
    common::SwitchAll(fogSwitchers, isInFog);
    // The button stays active on a collected row too; `OnTap` is what ignores taps there.
    collectButton->Owner().SetActive(!isLocked);
    UpdateBar();
}

void LevelRewardsView::OnTap() {
    if (_levelRewardState != RewardCollectionState::Unlocked) {
        return;
    }
    LadderRewardsParticles::Items items;
    for (const auto& [item, reward] : _rewardItems) {
        items.emplace_back(item->GetTransform(), reward);
    }
    // The row's own state is not changed here: it stays unlocked until `Refresh` is given another
    // one.
    ladderRewardsParticles->CollectRewards(
        std::move(items), [self = engine::Ref(this)] { self->OnLevelRewardsTap.Raise(self->_level); });
}

void LevelRewardsView::AddUIAnchor(tutorial::UIAnchorType type) {
    const engine::Ref<tutorial::UIAnchor> anchor = collectButton->Owner().Add<tutorial::UIAnchor>();
    anchor->SetUp(type, collectButton->GetRect());
    // The anchor listens to the same event as the ladder, so it hears of a tap when the particles
    // call back, not at the press itself.
    OnLevelRewardsTap.Subscribe(&*anchor, &tutorial::UIAnchor::OnViewTap);
}

// The player's level sits at the middle of its row, so progress to the next level fills the upper
// half of this row and then the lower half of the next. At level 5, rows up to 4 are full and rows
// from 7 on are empty.
float LevelRewardsView::CalculateFill(int rowLevel, const PlayerProgressState& player) {
    if (rowLevel < player.Level) {
        return 1;
    }
    if (rowLevel > player.Level + 1) {
        return 0;
    }
    const float share = static_cast<float>(player.CurrentLevelExperience) /
                        static_cast<float>(player.NextLevelExperienceGoal);
    // With 30 of 100 experience at level 5, row 5 gives 0.8 and row 6 gives -0.2. With 70, row 5
    // is capped at 1 and row 6 gives 0.2. The next row is thus negative until half of the
    // experience is reached.
    return rowLevel == player.Level ? std::min(1.f, share + 0.5f) : std::min(1.f, share) - 0.5f;
}

void LevelRewardsView::UpdateBar() {
    const float fill = CalculateFill(_level, _playerProgressModel->PlayerProgressState());
    fillImage->SetFill(fill);
    // The marker compares the raw fill, which may be negative, with its threshold, and a fill
    // equal to the threshold does not count as filled.
    filledImage->Switch(fill > filledThreshold);
}

}  // namespace rewards
