/*
 * Writes a stage's number and title into two text fields.
 */
#include "Game/Flow/UIScripts/Stages/StageLabelNumUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Levels/StageConfig.h"

namespace flow {

ENGINE_REGISTER(StageLabelNumUI)

void StageLabelNumUI::UpdateStageNum(const boot::StageConfig& stage) {
    // The number takes the place of {0}, so stage 3 reads "Stage 3" with the default format.
    stageNumText->SetText(engine::Format(chapterFormat, stage.stageNumber));
    stageTitleText->SetText(stage.title);
}

}  // namespace flow
