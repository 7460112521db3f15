/*
 * Draws a rewarded card and later plays the growth of its shard bar. SetUp must run first, because
 * it stores the card and the two counts that AnimateAdditionalShards and ToggleEffects read.
 */
#include "Game/Hero/SpellCards/Views/RewardCardView.h"

#include "Engine/Assets/Register.h"
#include "Game/Rewards/Widgets/RareSwitchers.h"

namespace hero {

ENGINE_REGISTER(RewardCardView)

void RewardCardView::SetUp(engine::Ref<SpellCard> spellCard, int gold, int beforeIndi, int afterIndi,
                           int universalShards) {
    // Hidden first, so that a reused view doesn't keep the last card's effect until ToggleEffects
    // is called.
    if (effectsObjectSwitcher) {
        effectsObjectSwitcher->HideAll();
    }
    _spellCard = std::move(spellCard);
    _beforeIndi = beforeIndi;
    _afterIndi = afterIndi;
    progressCardView->Refresh(*_spellCard, _spellCard->CardProgress.State, false);

    // The row of the card's current level gives the shard and gold costs that the balance is set
    // against.
    const auto row = _spellCard->SpellConfig->GetProgression(_spellCard->CardProgress.Level);
    progressHandler->SetBalance(gold, beforeIndi, universalShards);
    progressHandler->Refresh(row->shardsRequired, row->goldCost, false);
}

void RewardCardView::AnimateAdditionalShards() {
    cardProgressHandlerAnimator->AnimateAdditionalShards(_beforeIndi, _afterIndi);
}

void RewardCardView::ToggleEffects() {
    if (effectsObjectSwitcher) {
        effectsObjectSwitcher->Switch(_spellCard->Rarity());
    }
}

}  // namespace hero
