#pragma once

#include <string>
#include <vector>

namespace boot {

/// The bonus state of one match. It is not saved.
struct BonusesData {
    void UnlockAdditionalBonusSlot() { IsAdditionalBonusSlotUnlocked = true; }
    std::vector<std::string> GetActiveContinuousBonuses() const { return ActiveContinuousBonusIds; }
    void AddContinuousBonus(std::string bonusId) { ActiveContinuousBonusIds.push_back(std::move(bonusId)); }

    std::vector<std::string> ActiveContinuousBonusIds;
    bool IsAdditionalBonusSlotUnlocked = false;
};

}  // namespace boot
