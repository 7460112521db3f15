/*
 * Fills the description side from a card, taking the text from the spell's config and the numbers
 * from the card's progression.
 */
#include "Game/Hero/SpellBook/CompactDetails/CardDescriptionView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace hero {

ENGINE_REGISTER(CardDescriptionView)

void CardDescriptionView::Setup(const SpellCard& spellCard) {
    const engine::Ref<casting::SpellProgression> row = spellCard.Progression();
    descriptionField->SetText(spellCard.SpellConfig->description);
    manaField->SetText(std::to_string(row->manaCost));
    // At most two decimals, without trailing zeros: 2.5 stays 2.5 and 3 has no fraction.
    cooldownField->SetText(engine::ToText(row->CalculateCooldown(), "0.##"));
}

void CardDescriptionView::SetShown(bool isShown) {
    Owner().SetActive(isShown);
    goToUpgradeButton->SetActive(isShown);
}

}  // namespace hero
