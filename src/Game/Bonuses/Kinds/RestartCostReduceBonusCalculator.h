#pragma once

namespace bonuses {

/// What a discount is a share of.
enum class ReduceMode { PercentFromInitial = 0, PercentFromCurrent = 1 };

/// Lowers the cost of a restart by a bonus's percentage.
class RestartCostReduceBonusCalculator {
public:
    explicit RestartCostReduceBonusCalculator(ReduceMode mode) : _mode(mode) {}

    /// Never below 0.
    int CalculateNewCurrentCost(int currentCost, int newBonusPercent0100, int restartHealthPointsCost) const;

private:
    ReduceMode _mode;
};

}  // namespace bonuses
