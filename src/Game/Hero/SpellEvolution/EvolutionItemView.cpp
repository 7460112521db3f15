/*
 * Fills one entry of the evolution list with its texts, an icon looked up by kind, and a reached
 * or unreached look.
 */
#include "Game/Hero/SpellEvolution/EvolutionItemView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"

namespace hero {

ENGINE_REGISTER(EvolutionItemView)

void EvolutionItemView::Setup(int level, const std::string& title, const std::string& description,
                              boot::EvolutionType evolutionType, const std::string& evolutionTypeText,
                              bool isUnlocked) {
    levelField->SetText(std::to_string(level));
    titleField->SetText(title);
    descriptionField->SetText(description);
    evolutionTypeField->SetText(evolutionTypeText);
    const engine::Sprite icon = GetEvolutionIcon(evolutionType);
    evolutionTypeImage->SetSprite(icon);
    // An empty sprite converts to false, so the image is hidden for a kind without an icon and
    // shown again when a reused item gets one.
    evolutionTypeImage->Owner().SetActive(static_cast<bool>(icon));
    SetState(isUnlocked);
}

engine::Sprite EvolutionItemView::GetEvolutionIcon(boot::EvolutionType evolutionType) const {
    const EvolutionIcon* entry =
        engine::FindIf(iconCollection->EvolutionIcons(),
                       [&](const EvolutionIcon& each) { return each.evolutionType == evolutionType; });
    return entry ? entry->icon : engine::Sprite();
}

void EvolutionItemView::SetState(bool isUnlocked) {
    // The flag is negated because true selects a switcher's first look, and here the second is the
    // reached one: an unlocked item passes false.
    common::SwitchAll(colorSwitchers, !isUnlocked);
    common::SwitchAll(spriteImageSwitchers, !isUnlocked);
}

}  // namespace hero
