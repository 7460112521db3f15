/*
 * Runs the stage window: the opener passes it the selected stage, OpenSetUp fills the label,
 * rewards and enemies, and FitContent then adapts the sizes over the following frame ends. Closing
 * only hides the container; the next OpenSetUp replaces the content.
 */
#include "Game/Flow/UIScripts/StageInfo/StageInfoPopUp.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Common/Adaptive/RectTransformSizer.h"
#include "Game/Flow/UIScripts/StageInfo/EnemyInfoList.h"
#include "Game/Flow/UIScripts/StageInfo/StageRewardsList.h"
#include "Game/Flow/UIScripts/Stages/CampaignStageNumUI.h"
#include "Game/Flow/UIScripts/Stages/StageLabelNumUI.h"

namespace flow {

ENGINE_REGISTER(StageInfoPopUp, &StageInfoPopUp::Close)
ENGINE_REGISTER(StageInfoPopUpOpener, &StageInfoPopUpOpener::OpenTap)

void StageInfoPopUp::OpenSetUp(const boot::StageConfig& stageConfig) {
    stageLabelNumUI->UpdateStageNum(stageConfig);
    stageRewardsList->SetUp(stageConfig);
    enemyInfoList->SetUp(stageConfig.CalculateAllEnemyOnStage());
    uiContainer->Show();
    // Fitting starts last, since it has to measure the lines that the calls above have filled and
    // shown.
    Start(FitContent());
}

void StageInfoPopUp::Close() {
    uiContainer->Hide();
}

engine::Routine StageInfoPopUp::FitContent() {
    co_await engine::EndOfFrame{};
    ui::RebuildLayout(*layoutGroup);
    rectTransformSizer->PreformAction();
    // The new size moves the layout once more.
    co_await engine::EndOfFrame{};
    rectTransformSizer->PreformAction();
    // Scrolling comes after the last resize, so that the list starts at the top in its final size.
    scrollView->ScrollToTop();
}

void StageInfoPopUpOpener::OpenTap() {
    // The current stage is dereferenced unchecked, so one must be selected before the button can
    // be used.
    stageInfoPopUp->OpenSetUp(*campaignStageNumUI->GetCurrentStage());
}

}  // namespace flow
