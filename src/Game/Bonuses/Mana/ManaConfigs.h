// The settings of the mana pool and of the ways in which it grows.
#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Enum.h"

namespace bonuses {

enum class ManaProcessorType { Time = 0 };
ENGINE_ENUM(ManaProcessorType, Time)

class TimeManaProcessorConfig final : public engine::Asset {
public:
    int manaGrowStep = 0;
    float manaTimeDelay = 0;  // seconds of game time

    ENGINE_FIELDS(TimeManaProcessorConfig, manaGrowStep, manaTimeDelay)
};

class StepsManaProcessorConfig final : public engine::Asset {
public:
    int manaGrowStep = 0;
    int turnIncrement = 0;

    ENGINE_FIELDS(StepsManaProcessorConfig, manaGrowStep, turnIncrement)
};

/// The extra mana for a turn that has lasted at least this long.
struct TempoBonus {
    int timeSeconds = 0;
    int bonus = 0;

    ENGINE_FIELDS(TempoBonus, timeSeconds, bonus)
};

class TempoManaProcessorConfig final : public engine::Asset {
public:
    int manaGrowStep = 0;
    int manaTimeDelay = 0;  // seconds between the ticks of the turn's clock
    int turnIncrement = 0;
    std::vector<TempoBonus> tempoBonuses;

    ENGINE_FIELDS(TempoManaProcessorConfig, manaGrowStep, manaTimeDelay, turnIncrement, tempoBonuses)
};

class ManaServiceConfig final : public engine::Asset {
public:
    int maxPlayerMana = 0;
    bool fullManaOnStart = false;
    float restoreFactor = 0;
    ManaProcessorType manaProcessorType = ManaProcessorType::Time;
    engine::Ref<TimeManaProcessorConfig> timeManaProcessorConfig;

    ENGINE_FIELDS(ManaServiceConfig, maxPlayerMana, fullManaOnStart, restoreFactor, manaProcessorType,
                  timeManaProcessorConfig)
};

}  // namespace bonuses
