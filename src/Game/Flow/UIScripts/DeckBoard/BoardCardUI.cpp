/*
 * Draws one deck slot as a card, a lock or an empty place. The card and locked setters fill the
 * contents of their own block first, then go through Show, which stores the type and refreshes the
 * blocks.
 */
#include "Game/Flow/UIScripts/DeckBoard/BoardCardUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Flow/Unlocks/UnlockableItem.h"
#include "Game/Hero/SpellCards/SpellCard.h"
#include "Game/Rewards/Widgets/SpellSmallFrameView.h"

namespace flow {

ENGINE_REGISTER(BoardCardUI)

void BoardCardUI::SetCardView(const hero::SpellCard& spellCard, bool canUpgrade) {
    spellView->InitializeSpellFrame(*spellCard.SpellConfig);
    // With the default format, level 3 reads "Lvl.3".
    lvlText->SetText(engine::Format(lvlTextFormat, spellCard.CardProgress.Level));
    canUpgradeIcon->SetEnabled(canUpgrade);
    Show(CardType::Card);
}

void BoardCardUI::SetLockedView(int requiredLevel) {
    unlockLevelText->SetText(engine::Format(unlockLevelTextFormat, requiredLevel));
    Show(CardType::Locked);
}

void BoardCardUI::Show(CardType type) {
    cardType = type;
    UpdateVisualsBlocks();
}

// Works from the stored type alone, and compares each block with it, so one block is active and
// the other two are not.
void BoardCardUI::UpdateVisualsBlocks() {
    emptyVisual->SetActive(cardType == CardType::Empty);
    lockedVisual->SetActive(cardType == CardType::Locked);
    cardVisual->SetActive(cardType == CardType::Card);
}

}  // namespace flow
