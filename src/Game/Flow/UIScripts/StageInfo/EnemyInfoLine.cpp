/*
 * Fills one enemy's line in the stage window. The overload for a config only unpacks it; the other
 * splits the damage data into weaknesses and resistances, hands each part to its own
 * ResistanceList and starts the line's animations.
 */
#include "Game/Flow/UIScripts/StageInfo/EnemyInfoLine.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/GameUnits/EnemyConfig.h"
#include "Game/Flow/UIScripts/StageInfo/ResistanceList.h"
#include "Game/Flow/UIScripts/Stages/EnemyIcon.h"

namespace flow {

ENGINE_REGISTER(EnemyInfoLine)

void EnemyInfoLine::SetUp(const battlefield::EnemyConfig& enemyConfig) {
    SetUp(enemyConfig.displayName, enemyConfig.icon, enemyConfig.description,
          enemyConfig.GetProgression().weakness);
}

void EnemyInfoLine::SetUp(const std::string& enemyName, const engine::Sprite& icon,
                          const std::string& description,
                          const std::vector<battlefield::WeaknessData>& weaknessData) {
    std::vector<battlefield::WeaknessData> weaknesses;
    std::vector<battlefield::WeaknessData> resistances;
    // IsWeakness asks for more than zero, so entries of 20, -30 and 0 percent give one weakness
    // and two resistances, in their given order.
    for (const battlefield::WeaknessData& entry : weaknessData) {
        (ResistTitleLine::IsWeakness(entry) ? weaknesses : resistances).push_back(entry);
    }
    // Both lists are set even when empty, so that a reused line drops its former enemy's entries.
    weaknessList->SetUp(weaknesses);
    resistanceList->SetUp(resistances);
    enemyNameText->SetText(enemyName);
    descriptionText->SetText(description);
    enemyIcon->Setup(icon);
    for (const engine::Ref<ui::Animation>& animator : lineAnimators) {
        animator->Play();
    }
}

}  // namespace flow
