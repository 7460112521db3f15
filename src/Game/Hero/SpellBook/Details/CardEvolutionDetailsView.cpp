/*
 * Runs the details window for the spell in _spellId. ShowDetailsWindow stores the id, and Refresh
 * gathers the config, the progress and the evolutions and hands them to the smaller views. The
 * arrows step through the cards that are not locked, and an upgrade comes back through
 * SpellUpgraded. The objects in hideWhenOpen are switched off while the window is up.
 */
#include "Game/Hero/SpellBook/Details/CardEvolutionDetailsView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Ui/Container.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellBook/Details/CardDetailsResourcesBalanceUI.h"
#include "Game/Hero/SpellBook/Details/CardDetailsTitleView.h"
#include "Game/Hero/SpellBook/Details/CardParamsView.h"
#include "Game/Hero/SpellBook/Details/CardUpgradeController.h"
#include "Game/Hero/SpellBook/Details/CardView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Hero/SpellCards/Views/CardUpgradeButtonView.h"
#include "Game/Hero/SpellEvolution/CardEvolutionView.h"

namespace hero {

ENGINE_REGISTER(CardEvolutionDetailsView, &CardEvolutionDetailsView::Close,
                &CardEvolutionDetailsView::LeftArrow, &CardEvolutionDetailsView::RightArrow,
                &CardEvolutionDetailsView::OnUpgradeTap)

void CardEvolutionDetailsView::ShowDetailsWindow(boot::SpellId spellId) {
    // Stored because the upgrade tap, the arrows and later refreshes all start from it.
    _spellId = spellId;
    Refresh(spellId);
    container->Show();
}

void CardEvolutionDetailsView::Close() {
    container->Hide();
    // The visibility handler does this too, but only while this view is enabled.
    SetTargetsVisible(true);
}

void CardEvolutionDetailsView::Refresh(boot::SpellId spellId) {
    // An error ends the refresh at that step, and the views after it keep what they showed before.
    engine::Guarded([&] {
        const engine::Ref<casting::SpellConfig> config = spellCollectionConfig->GetSpell(spellId);
        const CardBalance balance = CardBalance::Of(*config);
        // Built anew on each call, so the views get the progress as it is now.
        const SpellCard card(config,
                             boot::GameDataService::Instance().CardProgress().GetCardProgress(spellId));
        cardDetailsResourcesBalanceUI->SetRarity(card.Rarity());
        cardView->Setup(*config, card.CardProgress.State, card.CardProgress.Level, balance);
        cardDetailsTitleView->Setup(*config);
        cardParamsView->Setup(*config, card.CardProgress);
        upgradeButtonView->SetupPrice(card);
        ShowEvolutions(spellId, card.CardProgress.Level);
    });
}

void CardEvolutionDetailsView::OnUpgradeTap() {
    cardUpgradeController->TryUpgradeCard(_spellId);
}

void CardEvolutionDetailsView::WhenEnabled() {
    boot::MetaGameContext::Instance()->SpellCardService()->SpellUpgraded.SubscribeWhileEnabled(this, [this] {
        // An upgrade of any card leads here, even before a spell has been chosen.
        if (_spellId != boot::SpellId::Undefined) {
            Refresh(_spellId);
        }
    });
    container->visibilityChanged.SubscribeWhileEnabled(this, [this](ui::Visibility now) {
        // IsHiding counts as hidden, so the objects return when the window starts to hide and not
        // when it has gone.
        SetTargetsVisible(now == ui::Visibility::Hidden || now == ui::Visibility::IsHiding);
    });
}

void CardEvolutionDetailsView::ShowEvolutions(boot::SpellId spellId, int cardLevel) {
    const std::vector<SpellEvolutionData> rows =
        boot::GameDataService::Instance().SpellEvolutions().ValueOr(spellId);
    if (rows.empty()) {
        common::Logger::LogError(this,
                                 "Failed to get evolution data for the spell: " + engine::EnumName(spellId));
    }
    // Runs with an empty list too, after the error has been logged.
    cardEvolutionView->Setup(rows, cardLevel);
}

void CardEvolutionDetailsView::ShowNext(int direction) {
    const std::vector<boot::SpellId> cards = GetAvailableCards();
    // With no cards nothing happens, which also keeps the modulo below from dividing by zero.
    if (const int count = engine::Count(cards); count > 0) {
        // Adding count keeps the sum from going negative, so the ends wrap. With 5 cards, index 0
        // and direction -1 give 4 % 5 = 4, and index 4 with direction 1 gives 10 % 5 = 0.
        ShowDetailsWindow(engine::At(cards, (GetCurrentSpellIndex(cards) + direction + count) % count));
    }
}

std::vector<boot::SpellId> CardEvolutionDetailsView::GetAvailableCards() {
    std::vector<boot::SpellId> owned;
    for (const boot::CardProgressData& record : boot::GameDataService::Instance().CardProgress().Cards()) {
        if (record.State != boot::CardState::Locked) {
            // The order of the progress records is kept, and so it is the order the arrows follow.
            owned.push_back(record.SpellId);
        }
    }
    return owned;
}

int CardEvolutionDetailsView::GetCurrentSpellIndex(const std::vector<boot::SpellId>& availableCards) const {
    const auto found = std::ranges::find(availableCards, _spellId);
    // A spell missing from the list, such as a locked one, counts as index 0.
    return found == availableCards.end() ? 0 : static_cast<int>(found - availableCards.begin());
}

void CardEvolutionDetailsView::SetTargetsVisible(bool visible) {
    for (const engine::Ref<engine::SceneObject>& object : hideWhenOpen) {
        object->SetActive(visible);
    }
}

}  // namespace hero
