/*
 * Fills the deck with mana cards, sets up one energy card, and lets a tap pay for a cast. Each
 * card goes through Offer, which unlocks it and routes its selection to Cast. Cast then shows it
 * as the last one cast and plays the flash.
 */
#include "Game/DevelopmentTools/Scenes/PrototypeGalleryScene.h"

#include "Engine/Assets/Register.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Legacy/Spells/Animations/DeckCardAnimators.h"
#include "Game/Legacy/Spells/Cards/SpecialSpellCardView.h"
#include "Game/Legacy/Spells/Cards/SpellCardRewardAnimationView.h"
#include "Game/Legacy/Spells/Deck/DeckUIContainers.h"
#include "Game/Legacy/Spells/Mana/EnergyService.h"

namespace devtools {

ENGINE_REGISTER(PrototypeGalleryScene)

void PrototypeGalleryScene::FirstUpdate() {
    for (const engine::Ref<casting::SpellConfig>& spell : manaSpells) {
        const engine::Ref<legacy::SpellCardViewBase> card = deck->AddSpell(manaService, spell, 1);
        bonuses::ManaService::ManaCountersUIUpdate().Subscribe(card.Get(),
                                                               &legacy::SpellCardViewBase::UpdateSpellReady);
        Offer(card);
    }
    // Comes after the cards have subscribed, so that this forced update reaches them too.
    manaService->ForceUpdateUI();

    const auto balances = std::make_shared<legacy::EnergyBalances>();
    // `charges` fills both numbers of the balance: at its default of 2 the entry is {id, 2, 2}.
    balances->Add(energySpell->id, {energySpell->id, charges, charges});
    energyService->Initialize(balances);
    energyCard->Initialize(energyService, energySpell, 1);
    Offer(energyCard);
    lastCast->Initialize(*energyCard);
}

void PrototypeGalleryScene::Offer(engine::Ref<legacy::SpellCardViewBase> card) {
    card->UnlockCard();
    card->selected.Subscribe(this, &PrototypeGalleryScene::Cast);
}

void PrototypeGalleryScene::Cast(engine::Ref<legacy::SpellCardViewBase> card) {
    card->OnCasted();
    card->Deselect();
    lastCast->Initialize(*card);
    // Ends a flash that is still running, so that quick taps do not play two at once.
    _flash.Stop();
    _flash = Start(castAnimator->Animate());
}

}  // namespace devtools
