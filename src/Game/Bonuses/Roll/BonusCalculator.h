#pragma once

#include "Engine/Scene/Component.h"

namespace bonuses {

struct SimpleBonusChanceSettings;

/// Makes healing likelier while the castle is in need, and rarer while it is whole.
class BonusCalculator final : public engine::Component {
public:
    static constexpr float DefaultResult = 1;

    /// The factor on the weight of health bonuses. A failure is logged and gives `DefaultResult`.
    float CalculateHealthBonusFactor(const SimpleBonusChanceSettings& chanceSettings) const;
};

}  // namespace bonuses
