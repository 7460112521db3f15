/*
 * Turns the tries and ad views of a stage into two factors that raise the chance of strong
 * bonuses. `AdView` counts the ad first and then calls `Calculate`, which reads the statistics
 * back, so the new view is included. The factors keep their values between calls.
 */
#include "Game/Bonuses/Roll/BalanceController.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Levels/StageConfig.h"

namespace bonuses {

ENGINE_REGISTER(BalanceController)

float BalanceCalculator::CalculateFactor(const BalanceItemSetting& itemSetting, int currentValue) {
    // A `maxFactor` of 1.5 and a target of 4 give 1.25 for a count of 2. For counts from 0 up,
    // comparing first keeps a target of 0 out of the division.
    const float reached = currentValue >= itemSetting.target
                              ? 1
                              : static_cast<float>(currentValue) / static_cast<float>(itemSetting.target);
    return (itemSetting.maxFactor - 1) * reached + 1;
}

void BalanceController::AdView() {
    engine::Guarded([this] {
        const std::string stageId = battlefield::MatchDataProvider::CurrentMatch().StageConfig->stageId;
        boot::PlayerStatisticsModel& statistics = boot::GameDataService::Instance().PlayerStatistics();
        statistics.AddStageAdViews(stageId);
        // The save is started but not awaited; the recalculation reads the model in memory.
        Start(statistics.ApplyChanges());
        Calculate(stageId, configProvider->GetBonusesSettingsConfig()->balanceSettings);
    });
}

void BalanceController::Calculate(const std::string& stageId,
                                  const BonusBalanceSettings& bonusBalanceSettings) {
    engine::Guarded([&] {
        const boot::StageStatisticsData& stage =
            boot::GameDataService::Instance().PlayerStatistics().GetStageStatistics(stageId);
        _triesFactor = BalanceCalculator::CalculateFactor(bonusBalanceSettings.tries, stage.Tries);
        _adFactor = BalanceCalculator::CalculateFactor(bonusBalanceSettings.adViews, stage.AdViews);
    });
}

}  // namespace bonuses
