/*
 * Turns each kind of prize into its effect on the game. Currency goes to the player's resources
 * and is then reported to the statistics, which the routine waits for; healing and mana act on the
 * castle and the mana service and finish without waiting.
 */
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusProcessors.h"

#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace bonuses {

engine::Routine CurrencyLuckyWheelBonusProcessor::ApplyBonusRoutine() {
    const boot::CurrencyType type = CurrencyReward->CurrencyType;
    boot::GameDataService::Instance().PlayerResources().AddCurrency(type, CurrencyReward->Count);
    // The currency has already been added, so the balance doesn't depend on how long this wait
    // lasts.
    co_await quests::StatisticsTracker::OnCurrencyChanged(type, CurrencyReward->Count,
                                                          boot::CurrencyActionType::Earn);
}

engine::Routine HealLuckyWheelBonusProcessor::ApplyBonusRoutine() {
    boot::CoreGameContext::Instance()->LevelViewLinks()->CastleHealth()->AddHealth(HealPoints);
    // Makes the function a coroutine even though it waits for nothing.
    co_return;
}

engine::Routine ManaLuckyWheelBonusProcessor::ApplyBonusRoutine() {
    _manaService->ForceIncreaseMana(ManaPoints);
    co_return;
}

}  // namespace bonuses
