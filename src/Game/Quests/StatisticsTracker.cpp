/*
 * Turns game actions into running totals, which the task processors read later. Nothing here knows
 * which tasks are active, so actions count even when no task asks for them.
 */
#include "Game/Quests/StatisticsTracker.h"

#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Quests/Configs/PlayerTaskConfig.h"

namespace quests {
namespace {

boot::PlayerStatisticsModel& Statistics() {
    return boot::GameDataService::Instance().PlayerStatistics();
}

}  // namespace

engine::Routine StatisticsTracker::OnCurrencyChanged(boot::CurrencyType currencyType, int value,
                                                     boot::CurrencyActionType actionType) {
    Statistics().CurrencyChanged(currencyType, value, actionType);
    co_await Statistics().ApplyChanges();
}

engine::Routine StatisticsTracker::OnAnyProductBuy(BoughtProduct productData) {
    // One purchase can raise several chest counts and a free product count; a single save at the
    // end covers them all.
    for (boot::ChestType chest : productData.chests) {
        Statistics().AddChestBoughtCount(chest);
    }
    // Empty when this payment and section make no free product, and then only the chests count.
    if (const auto kind =
            FreeProductTaskConfig::TryGetFreeProductType(productData.payment, productData.section)) {
        Statistics().AddFreeProductBuy(*kind);
    }
    co_await Statistics().ApplyChanges();
}

engine::Routine StatisticsTracker::OnSurpriseCollected() {
    Statistics().AddFreeProductBuy(boot::FreeProductType::Suprize);
    co_await Statistics().ApplyChanges();
}

// The match type is ignored, so casts count alike in every kind of match.
engine::Routine StatisticsTracker::OnCastSpell(boot::MatchType, boot::SpellId spellId) {
    Statistics().AddCastSpell(spellId);
    co_await Statistics().ApplyChanges();
}

}  // namespace quests
