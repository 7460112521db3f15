/*
 * Keeps what the cards share: the spell and its level, the toggle that selects the card, and the
 * cooldown display. Subclasses feed `ShowReadiness`, whose result combines with the lock to decide
 * whether the toggle can be tapped. A change of the toggle goes out as `selected` or `deselected`,
 * which is how the owner hears of it.
 */
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"

#include "Engine/Core/Format.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"

namespace legacy {

void SpellCardViewBase::Initialize(engine::Ref<casting::SpellConfig> config, int level) {
    _spellConfig = config;
    _currentLevel = level;
    spellNameText->SetText(config->displayName);
}

engine::Ref<casting::SpellProgression> SpellCardViewBase::GetProgression() const {
    return _spellConfig->GetProgression(_currentLevel);
}

void SpellCardViewBase::SetInteractable(bool interactable) {
    toggle->SetInteractable(interactable);
}

void SpellCardViewBase::Deselect() {
    // The toggle's own change event does the rest, through `ToggleValueChangedCallback`.
    toggle->SetOn(false);
    SortDefault();
}

void SpellCardViewBase::SortDefault() {
    canvas->SetOrder(0);
}

void SpellCardViewBase::ShowReadiness(float cooldownLeft, bool isAffordable) {
    const bool isCooling = cooldownLeft > 0;
    cooldownCounterText->SetText(engine::Format("{0}", cooldownLeft));
    cooldownCounterText->Owner().SetActive(isCooling);
    // With 2 seconds left of 8 the fill is 0.25. The test also keeps a spell without a cooldown
    // from dividing by zero.
    cooldownStepsFillImage->SetFill(isCooling ? cooldownLeft / GetProgression()->cooldownTime : 0);
    _spellReady = !isCooling && isAffordable;
    RefreshCardState();
}

void SpellCardViewBase::WhenEnabled() {
    toggle->changed.SubscribeWhileEnabled(this, &SpellCardViewBase::ToggleValueChangedCallback);
}

void SpellCardViewBase::SetSelectable(bool isSelectable) {
    _isSelectable = isSelectable;
    RefreshCardState();
}

void SpellCardViewBase::ToggleValueChangedCallback(bool isOn) {
    cardReady->SetActive(isOn);
    (isOn ? selected : deselected).Raise(this);
}

}  // namespace legacy
