/*
 * Drives the compact details window around one stored card. ShowDetailsWindow sets the card, and
 * Refresh, the taps and the upgrade handler all work from it, so it has to be called before them.
 * Refresh fills the price, the title, both sides and the counters in one go.
 */
#include "Game/Hero/SpellBook/CompactDetails/CardDetailsView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Animation.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/SpellBook/CompactDetails/CardDescriptionView.h"
#include "Game/Hero/SpellBook/CompactDetails/CardTitleView.h"
#include "Game/Hero/SpellBook/CompactDetails/CardUpgradeView.h"
#include "Game/Hero/SpellBook/SpellBookView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/CardSelectButtonView.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"

namespace hero {

ENGINE_REGISTER(CardDetailsView, &CardDetailsView::ToggleDetails, &CardDetailsView::OnSelectTap,
                &CardDetailsView::OnUpgradeTap)

void CardDetailsView::ShowDetailsWindow(engine::Ref<SpellCard> spellCard, bool showSelectButton) {
    _spellCard = std::move(spellCard);
    cardImage->SetSprite(_spellCard->SpellConfig->cardSprite);
    borderImage->SetSprite(_spellCard->SpellConfig->Rarity().cardDetailsBorderSprite);
    container->Show();
    selectButton->SetInteractable(showSelectButton);
    Refresh();
}

void CardDetailsView::HideDetailsWindow() {
    container->Hide();
}

void CardDetailsView::Refresh() {
    // The price is set up first, because the title below asks this button whether an upgrade is
    // available.
    upgradeButtonView->SetupPrice(*_spellCard);
    upgradeButtonMaxLevel->SetActive(_spellCard->IsMaxLevel());
    titleView->Setup(*_spellCard, upgradeButtonView->IsUpgradeAvailable());
    descriptionView->Setup(*_spellCard);
    upgradeView->Setup(*_spellCard);
    // Each refresh, also the one after an upgrade, turns back to the parameters.
    ShowSide(true);
    counters.Refresh();
}

void CardDetailsView::ToggleDetails() {
    // The active state of the parameters side tells which side is up, so no separate flag can get
    // out of step.
    ShowSide(!upgradeView->Owner().IsActiveSelf());
}

void CardDetailsView::OnSelectTap() {
    HideDetailsWindow();
    // Hiding the window leaves _spellCard set, so it can still be passed on here.
    spellBook->SelectCardToDeck(*_spellCard);
}

void CardDetailsView::OnUpgradeTap() {
    if (!RefuseIfShort()) {
        spellBook->OnSpellCardUpgradeButtonTap(_spellCard);
    }
}

void CardDetailsView::WhenEnabled() {
    boot::MetaGameContext::Instance()->SpellCardService()->SpellUpgraded.SubscribeWhileEnabled(
        this, [this](const engine::Ref<SpellCard>& card) {
            // Upgrades of other cards do not touch the window.
            if (card == _spellCard) {
                Refresh();
                ShowUpgradeEffect();
            }
        });
}

void CardDetailsView::ShowSide(bool showsParams) {
    upgradeView->SetShown(showsParams);
    descriptionView->SetShown(!showsParams);
}

}  // namespace hero
