/*
 * Writes a piece's level, attack and gem slot gain as rich text lines. The numbers to come are
 * taken from the next progression, and at the highest level they are left out.
 */
#include "Game/Hero/GearStats/GearParamsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Text/RichText.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/GearProgression.h"
#include "Game/Hero/GearSystem/GearUIInfo.h"

namespace hero {

ENGINE_REGISTER(GearParamView)
ENGINE_REGISTER(GearParamsView)

void GearParamView::Setup(const std::string& title, int currentValue, int nextValue, bool hideNextValue) {
    // The template takes the title, the current value, the next value and the colour digits, in
    // that order. The template supplies the # before the digits.
    valueField->SetText(hideNextValue ? engine::Format("{0}: {1}", title, currentValue)
                                      : engine::Format(templateValue, title, currentValue, nextValue,
                                                       engine::RichText::ColorDigits(nextValueColor)));
}

void GearParamView::Setup(const std::string& title, int value) {
    valueField->SetText(
        engine::Format(templateGemSlot, title, value, engine::RichText::ColorDigits(nextValueColor)));
}

void GearParamsView::Refresh(const Gear& gear, const GearProgression* nextProgression) {
    const bool isMaxLevel = !nextProgression;
    // An empty progression stands in at the highest level, so the lines below need no null checks:
    // its numbers are hidden, and its empty slot list hides the gem slot line.
    const GearProgression next = isMaxLevel ? GearProgression{} : *nextProgression;
    titleField->SetText(engine::EnumName(gear.Type));
    gearIconField->SetSprite(gear.GearUIInfo.art);
    levelParam->Setup("Level", gear.Level, next.level, isMaxLevel);
    atkParam->Setup("ATK", gear.Attack, engine::RoundToInt(next.attack), isMaxLevel);
    unlockGemParam->Owner().SetActive(!next.unlockSlotIndexes.empty());
    unlockGemParam->Setup("Gem Slot", engine::Count(next.unlockSlotIndexes));
}

}  // namespace hero
