/*
 * Draws a whole card in one view, whatever its state: art from the spell and its rarity, numbers
 * from the progression row, then the lock and buttons where they are linked. SetBalance must run
 * before Refresh, because both the shard bar and the upgrade button judge the price by the balance
 * they hold.
 */
#include "Game/Hero/SpellCards/Views/ProgressCardView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Damage/DamageTypeUIInfoCollection.h"
#include "Game/Hero/SpellCards/Views/CardSelectButtonView.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"
#include "Game/Hero/SpellCards/Views/LockedCardComponent.h"

namespace hero {

ENGINE_REGISTER(ProgressCardView)

void ProgressCardView::Refresh(const SpellCard& spellCard, boot::CardState cardState, bool isInDeck) {
    CardViewBase::Refresh(spellCard, cardState, isInDeck);
    const casting::SpellConfig& spell = *spellCard.SpellConfig;
    const casting::RarityConfig& rarity = spell.Rarity();
    const engine::Ref<casting::SpellProgression> row = spellCard.Progression();
    levelFiled->SetText(engine::Format("LVL {0}", row->level));
    nameFiled->SetText(spell.displayName);
    cardImage->SetSprite(spell.cardSprite);
    cardFrameImage->SetSprite(rarity.frame);
    cardBackgroundImage->SetSprite(rarity.background);
    universalShardsFillImage->SetSprite(rarity.universalShardsFillImage);
    progressBarBgImage->SetSprite(rarity.progressBarShardsBgImage);
    if (levelBgImage) {
        levelBgImage->SetSprite(rarity.levelBgImage);
    }
    if (cardElementIcon) {
        cardElementIcon->SetSprite(damageTypeConfig->GetDamageTypeSprite(spell.detailedViewDamageType));
    }
    // The bar takes the top level from the card state, while the upgrade button below asks the
    // card itself, so the two have to agree.
    progressHandler->Refresh(row->shardsRequired, row->goldCost, cardState == boot::CardState::MaxLevel);
    if (lockedCardComponent) {
        lockedCardComponent->Refresh(spellCard, cardState == boot::CardState::Locked);
    }
    if (selectButtonView) {
        // A card that is already in the deck cannot be picked again.
        selectButtonView->SetInteractable(!isInDeck);
    }
    if (upgradeButtonView) {
        RefreshUpgradeButton(spellCard);
    }
}

void ProgressCardView::SetBalance(int gold, int individualShards, int universalShards) {
    progressHandler->SetBalance(gold, individualShards, universalShards);
    if (upgradeButtonView) {
        upgradeButtonView->SetBalance(gold, individualShards, universalShards);
    }
}

void ProgressCardView::RefreshUpgradeButton(const SpellCard& spellCard) {
    // At the top level the button is not refreshed and its flags may be old; the test below checks
    // the level first and so does not read them.
    if (!spellCard.IsMaxLevel()) {
        const engine::Ref<casting::SpellProgression> row = spellCard.Progression();
        upgradeButtonView->Refresh(row->shardsRequired, row->goldCost, spellCard.Rarity());
    }
    // Gold is left out on purpose of the display: with 50 of 50 shards and too little gold the
    // button stays, its price in red, while with 40 the info button replaces it.
    const bool offersUpgrade = !spellCard.IsMaxLevel() && upgradeButtonView->IsShardsEnough();
    offersUpgrade ? upgradeButtonView->Show() : upgradeButtonView->Hide();
    infoButton->SetActive(!offersUpgrade);
}

}  // namespace hero
