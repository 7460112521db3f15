/*
 * Fills the stage's two labels, from a plain name and number or from a config whose title and
 * number go into the same call.
 */
#include "Game/Flow/UIScripts/CoreStageInfo.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Levels/StageConfig.h"

namespace flow {

ENGINE_REGISTER(CoreStageInfo)

void CoreStageInfo::SetUp(const std::string& chapterNameValue, int chapterNumValue) {
    chapterName->SetText(chapterNameValue);
    // With the default format, 3 reads "Chapter 3".
    chapterNum->SetText(engine::Format(chapterNameFormat, chapterNumValue));
}

void CoreStageInfo::SetUp(const boot::StageConfig& stageConfig) {
    SetUp(stageConfig.title, stageConfig.stageNumber);
}

}  // namespace flow
