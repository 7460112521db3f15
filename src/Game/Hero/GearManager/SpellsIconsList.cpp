/*
 * Shows a row of spell icons, reusing those already spawned. Icons are added when the row is too
 * short and switched off, not destroyed, when it is too long.
 */
#include "Game/Hero/GearManager/SpellsIconsList.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

namespace hero {

ENGINE_REGISTER(SpellIconElement)
ENGINE_REGISTER(SpellsIconsList)

void SpellIconElement::SetUp(boot::SpellId spellId) {
    frameView->InitializeSpellFrame(*config->GetSpell(spellId));
}

void SpellsIconsList::Refresh(const std::vector<boot::SpellId>& spells) {
    common::SwitchAll(hasSpellsSwitchers, !spells.empty());
    while (_spawnedIcons.size() < spells.size()) {
        _spawnedIcons.push_back(iconTemplate.Instantiate(iconsContainer));
    }
    // With 5 icons spawned and 2 spells, icons 0 and 1 are set up and 2 to 4 are switched off.
    for (size_t i = 0; i < _spawnedIcons.size(); ++i) {
        _spawnedIcons[i]->Owner().SetActive(i < spells.size());
        if (i < spells.size()) {
            _spawnedIcons[i]->SetUp(spells[i]);
        }
    }
}

}  // namespace hero
