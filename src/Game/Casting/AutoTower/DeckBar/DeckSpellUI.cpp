/*
 * Runs a deck slot through its states. It starts locked and without a target mark; Initialize
 * gives it a spell, and whoever calls that must unlock it separately. From then on the selector's
 * TargetChanged event moves the mark, but only for spells whose constants set
 * addMaxWeightToHandTarget.
 */
#include "Game/Casting/AutoTower/DeckBar/DeckSpellUI.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/HandTargeting/HandTargetSelector.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/DeckBar/AutoCasterSpellView.h"
#include "Game/Casting/AutoTower/DeckBar/DeckSpellBonusesCounterUI.h"
#include "Game/Casting/AutoTower/Targeting/TargetProviderConstantsConfig.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"

namespace casting {

ENGINE_REGISTER(DeckSpellUI)

void DeckSpellUI::WhenCreated() {
    // Initialize may have run first, and locking then would hide the spell it set.
    if (!_isInitialized) {
        SetLocked();
        SetTargetState(false);
    }
}

void DeckSpellUI::WhenEnabled() {
    boot::CoreGameContext::Instance()->HandTargetSelector()->TargetChanged.SubscribeWhileEnabled(
        this, &DeckSpellUI::OnTargetChanged);
}

void DeckSpellUI::Initialize(std::shared_ptr<SpellTowerBase> spellTower) {
    // Read before the move below, which leaves spellTower empty.
    _spellId = spellTower->Spell().Config()->id;
    spellCardView->Initialize(std::move(spellTower));
    deckSpellBonusesCounterUI->SetUp(_spellId);
    // Must precede OnTargetChanged, which returns without touching the mark while this is false.
    _isInitialized = true;
    OnTargetChanged();
}

void DeckSpellUI::Refresh() {
    spellCardView->Refresh();
}

void DeckSpellUI::SetLockedState(bool isLocked) {
    spellCardView->Owner().SetActive(!isLocked);
    lockedView->SetActive(isLocked);
}

void DeckSpellUI::OnTargetChanged() {
    if (_isInitialized && targetProviderConstantsConfig->GetConstants(_spellId).addMaxWeightToHandTarget) {
        SetTargetState(boot::CoreGameContext::Instance()->HandTargetSelector()->HasTargetEnemy());
    }
}

}  // namespace casting
