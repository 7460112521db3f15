/*
 * Tops up the player's gold, shards or other currencies so that a coming tutorial step can be paid
 * for. The two steps only pass their config to the shared controller, which compares needs with
 * balances and adds to the player resources. Both complete within Launch, even when nothing was
 * added or the card was not found.
 */
#include "Game/Tutorial/Scenario/Actions/ForceResourcesActions.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellBook/SpellBookView.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Quests/StatisticsTracker.h"

namespace tutorial {

ENGINE_REGISTER(ForceResourcesActionController)
ENGINE_REGISTER(ForceSpellResourcesActionConfig)
ENGINE_REGISTER(ForceResourcesActionConfig)

namespace {

boot::PlayerResourcesModel& Resources() {
    return boot::GameDataService::Instance().PlayerResources();
}

}  // namespace

void ForceResourcesActionController::AddResourcesIfNeed(boot::SpellId spellId) {
    const engine::Ref<hero::SpellCard> card = spellCardService->GetSpellCard(spellId);
    if (!card) {
        common::Logger::LogError(this, engine::Format("Spell card not found: {0}", spellId));
        return;
    }
    const hero::CardUpgradeCostCalculations cost = spellCardService->CalculateCardUpgradeCost(*card);
    if (cost.CanUpgrade) {
        return;
    }
    // Only the shortfall is added: a cost of 500 with a balance of 320 earns 180, and a balance of
    // 500 or more earns nothing.
    if (const int gold = cost.GoldCost - Resources().GetCurrencyBalance(boot::CurrencyType::Soft); gold > 0) {
        Earn(boot::CurrencyType::Soft, gold);
    }
    if (const int shards = cost.TotalShardsRequired - cost.TotalShardsBalance; shards > 0) {
        // Missing shards are made up with universal ones of the card's rarity. They bypass Earn,
        // so no currency change is reported for them here.
        Resources().AddUniversalShard(card->Rarity(), shards);
    }
    spellBookView->Refresh();
}

void ForceResourcesActionController::AddResourcesIfNeed(boot::CurrencyType currencyType,
                                                        int targetRequiredAmount) {
    // With a target of 100, a balance of 40 becomes 140, while a balance of exactly 100 stays as
    // it is.
    if (Resources().GetCurrencyBalance(currencyType) < targetRequiredAmount) {
        Earn(currencyType, targetRequiredAmount);
    }
}

void ForceResourcesActionController::Earn(boot::CurrencyType currencyType, int amount) {
    Resources().AddCurrency(currencyType, amount);
    Start(quests::StatisticsTracker::OnCurrencyChanged(currencyType, amount, boot::CurrencyActionType::Earn));
}

void ForceSpellResources::Launch() {
    OnStart.Raise();
    _controller->AddResourcesIfNeed(_config->spellId);
    OnComplete.Raise();
}

void ForceCurrencyResources::Launch() {
    OnStart.Raise();
    // Entries are handled in list order, each checked against the balance at that moment, so an
    // earlier entry for the same currency counts.
    for (const RequiredCurrencyResourceData& required : _config->requiredCurrency) {
        _controller->AddResourcesIfNeed(required.currencyType, required.targetRequiredAmount);
    }
    OnComplete.Raise();
}

}  // namespace tutorial
