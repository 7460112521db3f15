/*
 * Fills the card views that exist per state from a card's config and its progression row. Each
 * Refresh runs its base's first, down to CardViewBase, which switches the view on or off; the
 * texts and pictures are then set even on a view that was just switched off. The unlocked view
 * also needs its balance before Refresh, because its button and shard bar compare it with the
 * price.
 */
#include "Game/Hero/SpellCards/Views/CardStateViews.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Hero/SpellCards/Views/CardColorHandler.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"

namespace hero {

ENGINE_REGISTER(LockedCardView)
ENGINE_REGISTER(UnlockedCardView)
ENGINE_REGISTER(MaxLevelCardView)

void OwnedCardView::Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) {
    CardViewBase::Refresh(spellCard, cardState, isInDeck);
    const engine::Ref<casting::SpellProgression> row = spellCard.Progression();
    nameFiled->SetText(spellCard.SpellConfig->displayName);
    manaCostFiled->SetText(std::to_string(row->manaCost));
    cooldownFiled->SetText(engine::Format("{0}", row->cooldownTime));
    cardImage->SetSprite(spellCard.SpellConfig->cardSprite);
}

void UnlockedCardView::Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) {
    OwnedCardView::Refresh(spellCard, cardState, isInDeck);
    const casting::RarityConfig& rarity = spellCard.SpellConfig->Rarity();
    const engine::Ref<casting::SpellProgression> row = spellCard.Progression();
    colorHandler->SetColors(*rarity.colorSet);
    backgroundImage->SetSprite(rarity.background);
    upgradeButtonView->Refresh(row->shardsRequired, row->goldCost, rarity.rareType);
    progressHandler->Refresh(row->shardsRequired, row->goldCost, false);

    // Holds for this card only after the button's Refresh above, which works the flag out.
    const bool isAvailable = upgradeButtonView->IsUpgradeAvailable();
    levelBackgroundImage->SetColor(isAvailable ? rarity.colorSet->greenColor : rarity.colorSet->grayColor);
    upgradeButtonView->Show();
    // The upgrade button stays visible either way; the info button joins it when shards or gold
    // fall short.
    infoButton->SetActive(!isAvailable);
}

void UnlockedCardView::SetBalance(int gold, int individualShards, int universalShards) {
    // Both parts keep their own copy and must get the same numbers, or the bar's mark and the
    // button could disagree.
    upgradeButtonView->SetBalance(gold, individualShards, universalShards);
    progressHandler->SetBalance(gold, individualShards, universalShards);
}

void MaxLevelCardView::Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) {
    OwnedCardView::Refresh(spellCard, cardState, isInDeck);
    levelFiled->SetText(engine::Format("LVL {0}", spellCard.Progression()->level));
    cardBackgroundImage->SetSprite(spellCard.SpellConfig->Rarity().background);
    cardFrameImage->SetSprite(spellCard.SpellConfig->Rarity().frame);
}

}  // namespace hero
