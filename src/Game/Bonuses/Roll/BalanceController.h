#pragma once

#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"

namespace bonuses {

class BalanceCalculator {
public:
    /// From 1 at a count of 0 up to `maxFactor` at `target` and beyond. A target of 0 counts as reached.
    static float CalculateFactor(const BalanceItemSetting& itemSetting, int currentValue);
    static float CalculateBonusChanceFactor(float retriesFactor, float adViewsFactor) {
        return retriesFactor + adViewsFactor - 1;
    }
};

/// Makes strong bonuses likelier for a player who keeps retrying a stage and watches ads on it. The factor
/// is 1 until the first ad of the match.
class BalanceController final : public engine::Component {
public:
    /// Counts an ad on the running stage, saves, and recalculates.
    void AdView();
    void Calculate(const std::string& stageId, const BonusBalanceSettings& bonusBalanceSettings);
    float CalculateBonusChanceFactor() const {
        return BalanceCalculator::CalculateBonusChanceFactor(_triesFactor, _adFactor);
    }

private:
    engine::Ref<BonusesSettingsConfigProvider> configProvider;
    float _triesFactor = 1;
    float _adFactor = 1;

    ENGINE_FIELDS(BalanceController, configProvider)
};

}  // namespace bonuses
