#include "Game/Casting/AutoTower/DeckBar/DeckSpellBonusesCounterUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Text.h"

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

}  // namespace casting
