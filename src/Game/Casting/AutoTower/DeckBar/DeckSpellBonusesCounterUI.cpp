/*
 * Counts the applied bonuses that belong to one spell and shows the number. SetUp picks the spell
 * and starts again from 0; after that each matching event from the bonus provider adds one through
 * SetCount, which keeps number, text and visibility in step.
 */
#include "Game/Casting/AutoTower/DeckBar/DeckSpellBonusesCounterUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Bonuses/Roll/BonusProvider.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace casting {

ENGINE_REGISTER(DeckSpellBonusesCounterUI)

void DeckSpellBonusesCounterUI::SetUp(boot::SpellId setSpellId) {
    _spellId = setSpellId;
    SetCount(0);
}

void DeckSpellBonusesCounterUI::SetCount(int count) {
    _currentBonusesCount = count;
    viewParent->SetActive(count > 0);
    counterText->SetText(std::to_string(count));
}

void DeckSpellBonusesCounterUI::WhenEnabled() {
    if (const auto provider = boot::CoreGameContext::Instance()->BonusProvider()) {
        provider->newAppliedBonusAdded.SubscribeWhileEnabled(this,
                                                             &DeckSpellBonusesCounterUI::OnBonusApplied);
    }
}

void DeckSpellBonusesCounterUI::OnBonusApplied(const bonuses::BonusPtr& bonus) {
    // The cast gives null for bonuses that are not tied to a spell, and they are skipped.
    const auto upgrade = std::dynamic_pointer_cast<bonuses::SpellBonus>(bonus);
    if (upgrade && upgrade->GetSpellId() == _spellId) {
        SetCount(_currentBonusesCount + 1);
    }
}

}  // namespace casting
