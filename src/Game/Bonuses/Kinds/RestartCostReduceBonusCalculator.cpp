/*
 * Works out what a restart costs after a bonus's discount.
 */
#include "Game/Bonuses/Kinds/RestartCostReduceBonusCalculator.h"

#include "Engine/Core/Errors.h"
#include "Engine/Core/Math.h"

namespace bonuses {

int RestartCostReduceBonusCalculator::CalculateNewCurrentCost(int currentCost, int newBonusPercent0100,
                                                              int restartHealthPointsCost) const {
    if (_mode != ReduceMode::PercentFromInitial && _mode != ReduceMode::PercentFromCurrent) {
        throw engine::ArgumentOutOfRangeError("_mode");
    }
    const int base = _mode == ReduceMode::PercentFromInitial ? restartHealthPointsCost : currentCost;
    // With a current cost of 80, an initial cost of 100 and 25 percent, the discount is 25 from
    // the initial cost, leaving 55, or 20 from the current one, leaving 60.
    const float discount = static_cast<float>(newBonusPercent0100) / 100 * static_cast<float>(base);
    return engine::RoundToInt(std::max(static_cast<float>(currentCost) - discount, 0.f));
}

}  // namespace bonuses
