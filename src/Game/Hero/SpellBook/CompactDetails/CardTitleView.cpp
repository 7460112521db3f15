/*
 * Shows a card's name and level and marks a card that can be upgraded.
 */
#include "Game/Hero/SpellBook/CompactDetails/CardTitleView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace hero {

ENGINE_REGISTER(CardTitleView)

void CardTitleView::Setup(const SpellCard& spellCard, bool upgradeAvailable) {
    const bool isMaxLevel = spellCard.IsMaxLevel();
    titleField->SetText(spellCard.SpellConfig->displayName);
    levelField->SetText(isMaxLevel ? "MAX" : engine::Format("Level {0}", spellCard.CardProgress.Level));
    // The highlight colour serves both a card at its maximum and one with an upgrade available,
    // but the icon serves only the latter.
    levelField->SetColor(isMaxLevel || upgradeAvailable ? upgradeTextColor : engine::Color{1, 1, 1, 1});
    upgradeIcon->SetActive(upgradeAvailable);
}

}  // namespace hero
