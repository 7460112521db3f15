/*
 * Writes the level caption from the experience controller, which it reaches through
 * CoreGameContext. Launcher initialization, the first update and each level-up event all lead to
 * the same Refresh.
 */
#include "Game/Battlefield/CoreExperience/LevelView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/CoreExperience/ExperienceController.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(LevelView)

void LevelView::WhenEnabled() {
    // The maximum level is the wave count, so the caption is redone once the launcher is ready.
    boot::CoreGameContext::Instance()->WaveLauncher()->WaveLauncherInitializedAction.SubscribeWhileEnabled(
        this, &LevelView::Refresh);
}

void LevelView::FirstUpdate() {
    boot::CoreGameContext::Instance()->ExperienceController()->LevelUpAction.Subscribe(this,
                                                                                       &LevelView::Refresh);
    // Level-ups before this subscription went unseen, so the current state is drawn once directly.
    Refresh();
}

void LevelView::Refresh() {
    const engine::Ref<ExperienceController> experience =
        boot::CoreGameContext::Instance()->ExperienceController();
    const int maxLevel = experience->MaxLevel();
    // With the default format, CurrentLevel 2 of 10 reads 3/10.
    levelText->SetText(engine::Format(maxLevel > 0 ? levelMaxFormat : levelSingleFormat,
                                      experience->CurrentLevel() + 1, maxLevel));
}

}  // namespace battlefield
