/*
 * Folds one bonus into a tower's parameters, some by percentage and some by plain addition.
 */
#include "Game/Casting/AutoTower/Towers/SpellTowerParams.h"

#include "Game/Common/Helpers/MathHelpers.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace casting {

void SpellTowerParams::Plus(const SpellTowerChanges& newParams) {
    // Works on the current value, so bonuses compound: two of 10 percent take a range of 10 to 11,
    // then to 12.1.
    range += common::MathHelpers::CalculatePercentsValue(range, static_cast<float>(newParams.rangePercents));
    cooldown +=
        common::MathHelpers::CalculatePercentsValue(cooldown, static_cast<float>(newParams.cooldownPercents));
    shootsCount += newParams.addShootsCount;
    shootsDelay += newParams.addShootsDelay;
    targetShootDelay += newParams.addTargetShootDelay;
    targetsCount += newParams.addTargetsCount;
    // Percentages of size are summed instead: 20 and 30 give 50.
    viewSizePercents += newParams.viewSizePercents;
    if (newParams.spellVariant.empty()) {
        return;
    }
    // An unknown name costs only the look, as the numbers are already applied.
    if (const auto variant = engine::ParseEnum<SpellVariant>(newParams.spellVariant)) {
        spellVariant = *variant;
    } else {
        common::Logger::LogError(this, "Failed to parse SpellVariant: " + newParams.spellVariant);
    }
}

}  // namespace casting
