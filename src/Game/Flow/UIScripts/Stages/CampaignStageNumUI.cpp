/*
 * Drives the stage panel: it shows the current stage, its record and chests, and which ways lead
 * on. The arrows and the chest notifications all end in GoTo, which starts Move as a routine; Move
 * changes the current stage and calls Refresh to redraw everything. What is open depends on the
 * first stage not completed, which is asked for anew each time. The handle `_moving` keeps a
 * second move or a match from starting during a move.
 */
#include "Game/Flow/UIScripts/Stages/CampaignStageNumUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Slider.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/LevelViews/StageMiniatureCollection.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/Launcher/GameLauncher.h"
#include "Game/Flow/UIScripts/Stages/PlayButtonController.h"
#include "Game/Flow/UIScripts/Stages/StageChestsController.h"
#include "Game/Flow/UIScripts/Stages/StageLabelNumUI.h"
#include "Game/Flow/UIScripts/Stages/StageMobsPreview.h"

namespace flow {

ENGINE_REGISTER(CampaignStageNumUI, &CampaignStageNumUI::GoToNextStage,
                &CampaignStageNumUI::GoToPreviousStage, &CampaignStageNumUI::GoToNextNotCollectedStage,
                &CampaignStageNumUI::GoToPreviousNotCollectedStage, &CampaignStageNumUI::PlayTap)

namespace {

boot::PlayerModel& Player() {
    return boot::GameDataService::Instance().Player();
}

}  // namespace

void CampaignStageNumUI::Refresh() {
    const boot::StageConfig& stage = *GetCurrentStage();
    const bool isUnlocked = IsUnlocked(stage.stageNumber);
    playButton->SetState(isUnlocked);
    stageChestController->Refresh(stage);
    ShowWavesRecord(stage);
    miniatureImage->SetSprite(
        stageMiniatureCollection->GetStageMiniatureSprite(stage.stageMiniatureVariant, !isUnlocked));
    stageLabelNumUI->UpdateStageNum(stage);
    stageTypeView->SetActive(stage.needStageTypeText);
    stageTypeText->SetText(stage.stageTypeText);
    stageMobsPreview->Refresh(stage);
    ShowWaysOn();
}

void CampaignStageNumUI::ShowWavesRecord(const boot::StageConfig& stage) {
    const int best = boot::GameDataService::Instance()
                         .PlayerStatistics()
                         .GetStageStatistics(stage.stageId)
                         .MaxWavesComplete;
    const int waves = engine::Count(stage.waves);
    stageProgressText->SetText(engine::Format(chapterProgressFormat, best, waves));
    // The range is set first, so that the value is placed on this stage's scale and not on that of
    // the stage shown before.
    waveProgressSlider->SetRange(0, static_cast<float>(waves));
    waveProgressSlider->SetValue(static_cast<float>(best));
}

void CampaignStageNumUI::ShowWaysOn() {
    const engine::Ref<boot::StageConfig> next = TryGetNextStage(1);
    leftArrow->SetActive(static_cast<bool>(TryGetNextStage(-1)));
    // To the right a stage must exist and also be near enough to the first one not completed. To
    // the left existing is enough.
    rightArrow->SetActive(next && CanShowStage(next->stageNumber));
    leftNotification->SetActive(NeedShowNotification(ArrowDirection::Left).has_value());
    rightNotification->SetActive(NeedShowNotification(ArrowDirection::Right).has_value());
}

engine::Ref<boot::StageConfig> CampaignStageNumUI::GetCurrentStage() const {
    return gameLauncher->GetCurrentStage();
}

engine::Ref<boot::StageConfig> CampaignStageNumUI::TryGetStageByNumber(int stageNumber) const {
    for (const engine::Ref<boot::StageConfig>& stage : stagesConfig->GetStagesVariant()->stages) {
        // Tutorial stages are passed over even if their number matches, so the arrows can't lead
        // to one.
        if (stage->stageNumber == stageNumber && !stage->isTutorial) {
            return stage;
        }
    }
    return nullptr;
}

engine::Ref<boot::StageConfig> CampaignStageNumUI::TryGetNextStage(int shift) const {
    return TryGetStageByNumber(GetCurrentStage()->stageNumber + shift);
}

engine::Ref<boot::StageConfig> CampaignStageNumUI::FirstNotCompleted() const {
    return gameLauncher->GetFirstNotCompletedStage(Player().CompletedStages());
}

bool CampaignStageNumUI::IsUnlocked(int stageNumber) const {
    const engine::Ref<boot::StageConfig> front = FirstNotCompleted();
    // No uncompleted stage means that all are done and everything is open. If the first one is 5,
    // stage 5 is unlocked and 6 is not.
    return !front || stageNumber <= front->stageNumber;
}

bool CampaignStageNumUI::CanShowStage(int stageNumber) const {
    const engine::Ref<boot::StageConfig> front = FirstNotCompleted();
    // With the default of 2 and stage 5 first in line, the limit is 7: stage 6 can be looked at
    // though it is locked, and 7 can't.
    return !front || displayLockedStagesCount + static_cast<float>(front->stageNumber) >
                         static_cast<float>(stageNumber);
}

std::optional<int> CampaignStageNumUI::NeedShowNotification(ArrowDirection direction) const {
    const int current = GetCurrentStage()->stageNumber;
    // The first match in the order of the completed stages is returned, and GoToNotCollected jumps
    // straight to it, however far away it is. The number 0 is never reported.
    for (const int number : Player().CompletedStages()) {
        const bool isOnThatSide = direction == ArrowDirection::Left ? number < current : number > current;
        if (number != 0 && isOnThatSide &&
            boot::GameDataService::Instance().StageProgressModel().IsAnyToCollect(number)) {
            return number;
        }
    }
    return std::nullopt;
}

void CampaignStageNumUI::GoToNotCollected(ArrowDirection direction) {
    if (const std::optional<int> number = NeedShowNotification(direction)) {
        GoTo(TryGetStageByNumber(*number), direction);
    }
}

void CampaignStageNumUI::GoTo(engine::Ref<boot::StageConfig> stage, ArrowDirection direction) {
    // An empty stage, as at either end of the campaign, is ignored here, so callers may pass on a
    // failed lookup.
    if (stage && !_moving.IsRunning()) {
        _moving = Start(Move(stage->stageNumber, direction));
    }
}

engine::Routine CampaignStageNumUI::Move(int stageNumber, ArrowDirection direction) {
    // The new stage is set before Refresh, which asks for the current stage again.
    Player().SetCurrentStage(stageNumber);
    // A locked stage can be current while it is looked at, but the changes are applied only for an
    // unlocked one. Refresh waits until that is done.
    if (IsUnlocked(stageNumber)) {
        co_await Player().ApplyChanges();
    }
    Refresh();
    animator->SetSide(direction == ArrowDirection::Right ? ui::Side::Right : ui::Side::Left);
    animator->Play();
}

void CampaignStageNumUI::PlayTap() {
    // The panel can show a locked stage, so the lock is checked here again before a match starts.
    if (!_moving.IsRunning() && IsUnlocked(GetCurrentStage()->stageNumber)) {
        gameLauncher->StartSinglePlayer();
    }
}

}  // namespace flow
