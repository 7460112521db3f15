/*
 * Sells one level of an upgrade at a time and reads the levels back. A purchase looks up the next
 * row of the ladder, checks the gold, changes the gold and the level in memory, logs the result,
 * and only then waits for the saves and the quest statistics. The levels and the gold live in the
 * models of `GameDataService`, so these must be loaded first. A refused purchase ends silently,
 * and callers learn the outcome by comparing levels.
 */
#include "Game/Hero/MetaTowerProgression/TowerProgressionService.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Core/Time.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/Models/TowerMetaProgressModel.h"
#include "Game/Common/LoggerSystem/Events/EconomyEvents.h"
#include "Game/Common/LoggerSystem/Events/HeroEvents.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Quests/StatisticsTracker.h"
#include "Game/Rewards/Progressions/ProgressService.h"

namespace hero {

ENGINE_REGISTER(TowerProgressionService)

int TowerProgressionService::GetCurrentLevel(TowerProgressionParameterType type) const {
    switch (type) {
        case TowerProgressionParameterType::AttackSpeed:
            return TowerMetaProgress().TowerAttackSpeedLevel();
        case TowerProgressionParameterType::Damage:
            return TowerMetaProgress().TowerDamageLevel();
        case TowerProgressionParameterType::Radius:
            return TowerMetaProgress().TowerRadiusLevel();
    }
    throw engine::ArgumentOutOfRangeError("type");
}

bool TowerProgressionService::IsLoaded() const {
    return boot::GameDataService::Instance().IsInitialized();
}

boot::TowerMetaProgressModel& TowerProgressionService::TowerMetaProgress() const {
    return boot::GameDataService::Instance().TowerMetaProgress();
}

engine::Routine TowerProgressionService::UpgradeRoutine(TowerProgressionParameterType type) {
    boot::PlayerResourcesModel& resources = boot::GameDataService::Instance().PlayerResources();
    // Saturating, so that a level at the integer limit stays there instead of overflowing.
    const int nextLevel = engine::SaturatingAdd(GetCurrentLevel(type), 1);
    bool hasNext = false;
    // Past the top this is the last row's price again, so it means something only together with
    // `hasNext`. With 5 rows and level 4, level 5 is asked for and `hasNext` is false.
    const int price = towerProgressionData->Data().GetFloatProgression(type, nextLevel, hasNext).Price;
    // Gold equal to the price is enough: 100 gold buys a level that costs 100.
    if (!hasNext || resources.GetCurrencyBalance(boot::CurrencyType::Soft) < price) {
        co_return;
    }
    // Nothing suspends between the check and these two changes, so a second tap is judged by the
    // reduced gold and the raised level. A `co_await` in between would let two purchases pass on
    // the same gold.
    resources.SpendCurrency(boot::CurrencyType::Soft, price);
    AddLevel(type);
    common::Logger::Send(common::TowerMetaProgressionUpgradeEvent(engine::Time::UtcNowMs(),
                                                                  engine::EnumName(type), nextLevel, "Done"));
    // Sent after the spending, so that it reports the balance that the purchase left.
    common::Logger::Send(common::CurrentBalanceEvent(progressService->GetResources()));

    // The saves run one after the other, and the routine ends only after the statistics too, so
    // whoever awaits it continues with all three done.
    co_await TowerMetaProgress().ApplyChanges();
    co_await resources.ApplyChanges();
    co_await quests::StatisticsTracker::OnCurrencyChanged(boot::CurrencyType::Soft, price,
                                                          boot::CurrencyActionType::Spend);
}

void TowerProgressionService::AddLevel(TowerProgressionParameterType type) {
    switch (type) {
        case TowerProgressionParameterType::AttackSpeed:
            // Returning the void call leaves the function here, which keeps the throw below for
            // unknown types.
            return TowerMetaProgress().AddTowerAttackSpeedLevel();
        case TowerProgressionParameterType::Damage:
            return TowerMetaProgress().AddTowerDamageLevel();
        case TowerProgressionParameterType::Radius:
            return TowerMetaProgress().AddTowerRadiusLevel();
    }
    throw engine::ArgumentOutOfRangeError("type");
}

}  // namespace hero
