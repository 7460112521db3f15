/*
 * Compares the castle's health with a threshold and picks one of three factors for the weight of
 * health bonuses.
 */
#include "Game/Bonuses/Roll/BonusCalculator.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Bonuses/Configs/BonusesSettingsConfig.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace bonuses {

ENGINE_REGISTER(BonusCalculator)

float BonusCalculator::CalculateHealthBonusFactor(const SimpleBonusChanceSettings& chanceSettings) const {
    return engine::GuardedOr(DefaultResult, [&] {
        const engine::Ref<battlefield::Health> castle =
            boot::CoreGameContext::Instance()->LevelViewLinks()->CastleHealth();
        // `percents` is a share of the maximum: 0.5 of 100 gives a threshold of 50, so a health of
        // 49 gets the deficit factor, 50 to 99 gets 1, and 100 gets the surplus factor. The
        // deficit test comes first, so it also wins at full health if `minCount` lies above the
        // maximum.
        const float threshold = chanceSettings.usePercents
                                    ? chanceSettings.percents * static_cast<float>(castle->MaxHealth())
                                    : chanceSettings.minCount;
        if (threshold > static_cast<float>(castle->CurrentHealth())) {
            return chanceSettings.deficitMultiplier;
        }
        return castle->CurrentHealth() < castle->MaxHealth() ? DefaultResult
                                                             : chanceSettings.surplusMultiplier;
    });
}

}  // namespace bonuses
