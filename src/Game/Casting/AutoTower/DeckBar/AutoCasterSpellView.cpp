/*
 * Draws a deck card and the shade over it from a spell tower that it shares. Initialize stores the
 * tower before it fills the art and calls Refresh, which does nothing until there is one.
 */
#include "Game/Casting/AutoTower/DeckBar/AutoCasterSpellView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"

namespace casting {

ENGINE_REGISTER(AutoCasterSpellView)

void AutoCasterSpellView::Initialize(std::shared_ptr<SpellTowerBase> autoTowerSpell) {
    _spellTower = std::move(autoTowerSpell);
    cardUIBgArt->Initialize(*_spellTower->Spell().Config());
    Refresh();
}

void AutoCasterSpellView::Refresh() {
    if (_spellTower) {
        const float secondsLeft = _spellTower->CooldownProcessor().SecondsLeft;
        // With 1.5 of 6 seconds left the fill is 0.25. A finished cooldown gives 0 without
        // dividing.
        cooldownStepsFillImage->SetFill(secondsLeft > 0 ? secondsLeft / Cooldown() : 0);
    }
}

float AutoCasterSpellView::Cooldown() const {
    return engine::Require(_spellTower, "_spellTower").State().TowerParams.cooldown;
}

}  // namespace casting
