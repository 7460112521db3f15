/*
 * Writes damage modifiers into a fixed set of lines. ResistanceList gives each entry to the line
 * of the same index, and ResistTitleLine picks the text format, icon and switcher state for it.
 */
#include "Game/Flow/UIScripts/StageInfo/ResistanceList.h"

#include <cstdlib>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace flow {

ENGINE_REGISTER(ResistTitleLine)
ENGINE_REGISTER(ResistanceList)

void ResistTitleLine::SetUp(const battlefield::WeaknessData& weaknessData) {
    const bool isWeakness = IsWeakness(weaknessData);
    UpdateSwitchers(isWeakness);
    // The sign only selects the format, and the number is shown without it: -30 uses the
    // resistance format and reads 30.
    resistTitle->SetText(engine::Format(isWeakness ? weaknessTextFormat : resistanceTextFormat,
                                        weaknessData.type, std::abs(weaknessData.takesPercents)));
    resistIcon->SetSprite(config->GetDamageTypeSprite(weaknessData.type));
}

void ResistTitleLine::UpdateSwitchers(bool isWeakness) {
    common::SwitchAll(isWeaknessSwitchers, isWeakness);
}

void ResistanceList::SetUp(const std::vector<battlefield::WeaknessData>& weaknessData) {
    // The loop runs over the lines, not the entries. With three lines, five entries lose their
    // last two, and a single entry leaves two lines hidden.
    for (size_t index = 0; index < resistTitleLines.size(); ++index) {
        const bool isUsed = index < weaknessData.size();
        if (isUsed) {
            resistTitleLines[index]->SetUp(weaknessData[index]);
        }
        resistTitleLines[index]->Owner().SetActive(isUsed);
    }
}

}  // namespace flow
