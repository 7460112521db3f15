/*
 * Shows one chest of a stage and pays out its reward on a tap. Setup stores which chest it is and
 * what it holds, then draws its state. A tap runs Collect, which marks the chest as collected in
 * the progress model, grants the reward and redraws from that model.
 */
#include "Game/Flow/UIScripts/Stages/StageChestView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Flow/UIScripts/Stages/StageChestImageCollection.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/RewardSource.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Widgets/ChestView.h"

namespace flow {

using boot::ChestViewState;

ENGINE_REGISTER(StageChestView, &StageChestView::OnTap)

void StageChestView::Setup(int stageNumber, std::shared_ptr<rewards::ChestReward> chestReward,
                           ChestViewState state, int index) {
    _stageNumber = stageNumber;
    _chestReward = std::move(chestReward);
    _index = index;
    RefreshState(state);
}

void StageChestView::RefreshState(ChestViewState state) {
    // RefreshIcon reads the stored state rather than a parameter, so this has to be set first.
    _chestViewState = state;
    RefreshIcon();
    if (!engine::Contains(engine::EnumValues<ChestViewState>(), state)) {
        throw engine::ArgumentOutOfRangeError("state");
    }
    common::SwitchAll(isLockedSwitchers, state == ChestViewState::Locked);
    common::SwitchAll(canCollectSwitchers, state == ChestViewState::CanCollect);
    common::SwitchAll(collectedSwitchers, state == ChestViewState::Collected);
    state == ChestViewState::CanCollect ? chestView->ShowGlow() : chestView->HideGlow();
}

void StageChestView::RefreshIcon() {
    const engine::Sprite sprite = chestImageCollection->GetStateImage(_chestViewState);
    if (!sprite) {
        common::Logger::LogError(this, "No chest state icon");
    }
    // Set even when it is empty, so that the picture of an earlier state does not stay under the
    // new one.
    imageField->SetSprite(sprite);
}

void StageChestView::OnTap() {
    // Collect redraws the view only at its end, so until then the state can still read CanCollect.
    // The running check keeps a second tap from starting another payout.
    if (_chestViewState == ChestViewState::CanCollect && _chestReward && !_collecting.IsRunning()) {
        _collecting = Start(Collect(_stageNumber, _chestReward));
    }
}

engine::Routine StageChestView::Collect(int stageNumber, std::shared_ptr<rewards::ChestReward> chestReward) {
    boot::StageProgressModel& stages = boot::GameDataService::Instance().StageProgressModel();
    stages.SetChestState(stageNumber, _index, ChestViewState::Collected);
    // Both start in this frame, so that quitting cannot save the mark without the chest.
    const engine::RoutineHandle saving = Start(stages.ApplyChanges());
    co_await boot::MetaGameContext::Instance()->RewardService()->CollectRewards(
        {chestReward}, rewards::RewardSource::StageChest, true);
    co_await saving;
    // Reads the members, not the parameter: if Setup has given the view another chest during the
    // waits, that chest's state is the one to draw.
    RefreshState(stages.GetChestState(_stageNumber, _index));
}

}  // namespace flow
