/*
 * Fills the panel from the selected gem, or swaps it for the empty content. SetGemState shows the
 * gem content first, then sets its picture, texts, spells and rarity look.
 */
#include "Game/Hero/GearManager/GemInfoPanel.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Hero/GearManager/SpellsIconsList.h"
#include "Game/Hero/GemsSystem/Gem.h"
#include "Game/Hero/GemsSystem/GemView.h"
#include "Game/Hero/Page/GearTypeIconTitle.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"

namespace hero {

ENGINE_REGISTER(GemInfoPanel)

void GemInfoPanel::SetGemState(const Gem& gem) {
    SetContentState(false);
    gemView->SetUp(gem);
    titleField->SetText(gem.Name());
    gearTypeIconTitle->SetUp(gem.ForGear());
    descriptionField->SetText(gem.FormatDescription());

    std::vector<boot::SpellId> spells;
    Gem::TryGetAffectedSpells(gem, spells) ? spellsIconsList->Show() : spellsIconsList->Hide();
    // Runs for a gem without spells too, so that icons left from the previous gem are switched
    // off.
    spellsIconsList->Refresh(spells);
    for (const auto& switcher : rareSwitchers) {
        switcher->SetState(gem.Rarity());
    }
}

// Exactly one of the two contents is active after this call.
void GemInfoPanel::SetContentState(bool isEmpty) {
    emptyContent->SetActive(isEmpty);
    gemContent->SetActive(!isEmpty);
}

}  // namespace hero
