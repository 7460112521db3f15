/*
 * Fills the view from a spell's config and from the progression row of its card's level. The texts
 * and sprites are set first, and the rarity effect is switched on last. ToggleEffects reads the
 * stored card, so it can be repeated after SetUp but not called before it.
 */
#include "Game/Hero/SpellCards/Views/ScrollRewardView.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"

namespace hero {

ENGINE_REGISTER(ScrollRewardView)

void ScrollRewardView::SetUp(engine::Ref<SpellCard> spellCard) {
    _spellCard = std::move(spellCard);
    const casting::SpellConfig& spell = *_spellCard->SpellConfig;
    const engine::Ref<casting::SpellProgression> row = spell.GetProgression(_spellCard->CardProgress.Level);
    nameFiled->SetText(spell.displayName);
    // With the tower's upgrades, as the card details write it.
    cooldownFiled->SetText(
        row->GetSpellParamValue(casting::SpellParamId::Cooldown, spell.ID())->GetParamValueText());
    cardImage->SetSprite(spell.cardSprite);
    backgroundImage->SetSprite(spell.Rarity().background);
    frameImage->SetSprite(spell.Rarity().frame);
    // The mana cost and the element icon are optional parts of the layout and are skipped where
    // absent; the other texts and images must be assigned.
    if (manaCostFiled) {
        manaCostFiled->SetText(std::to_string(row->manaCost));
    }
    if (cardElementIcon) {
        cardElementIcon->SetSprite(damageTypeConfig->GetDamageTypeSprite(spell.detailedViewDamageType));
    }
    ToggleEffects();
}

void ScrollRewardView::ToggleEffects() {
    if (effectsObjectSwitcher) {
        effectsObjectSwitcher->Switch(_spellCard->Rarity());
    }
}

}  // namespace hero
