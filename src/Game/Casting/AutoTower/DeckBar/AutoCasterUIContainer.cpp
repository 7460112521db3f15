/*
 * Hands out the bar's slots in order, with _initializedCount as both the number in use and the
 * index of the next free one. AddSpellCaster moves it up and Clear takes it back to 0.
 */
#include "Game/Casting/AutoTower/DeckBar/AutoCasterUIContainer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Casting/AutoTower/DeckBar/DeckSpellUI.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

ENGINE_REGISTER(AutoCasterUIContainer)

void AutoCasterUIContainer::AddSpellCaster(std::shared_ptr<SpellTowerBase> spellTower) {
    if (IsDeckFull()) {
        common::Logger::LogError(this, "Cant add spell. Deck is full.");
        return;
    }
    const engine::Ref<DeckSpellUI> slot = GetSpellUI(_initializedCount);
    // Filled before it is unlocked, so that the card comes into view with its spell already set.
    slot->Initialize(std::move(spellTower));
    slot->SetUnlocked();
    ++_initializedCount;
}

engine::Ref<DeckSpellUI> AutoCasterUIContainer::GetSpellUI(int spellNum) const {
    return engine::At(Spells(), spellNum);
}

void AutoCasterUIContainer::Refresh() {
    for (const engine::Ref<DeckSpellUI>& slot : Spells()) {
        engine::Guarded([&] { slot->Refresh(); });
    }
}

void AutoCasterUIContainer::Clear() {
    for (const engine::Ref<DeckSpellUI>& slot : Spells()) {
        if (slot) {
            slot->SetLocked();
        }
    }
    // The next spell then goes to spell1 again.
    _initializedCount = 0;
}

}  // namespace casting
