// The prizes of the lucky wheel.
#pragma once

#include <memory>

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Routine.h"

namespace rewards {
class CurrencyReward;
}

namespace bonuses {

class ManaService;

class AbstractLuckyWheelBonusProcessor : public engine::Object {
public:
    virtual engine::Routine ApplyBonusRoutine() = 0;
};

/// Gold or gems. The new balance is stored with the next save of the resources.
class CurrencyLuckyWheelBonusProcessor final : public AbstractLuckyWheelBonusProcessor {
public:
    explicit CurrencyLuckyWheelBonusProcessor(std::shared_ptr<rewards::CurrencyReward> reward)
        : CurrencyReward(std::move(reward)) {}

    engine::Routine ApplyBonusRoutine() override;

    const std::shared_ptr<rewards::CurrencyReward> CurrencyReward;
};

/// Heals the castle.
class HealLuckyWheelBonusProcessor final : public AbstractLuckyWheelBonusProcessor {
public:
    explicit HealLuckyWheelBonusProcessor(int healPoints) : HealPoints(healPoints) {}

    engine::Routine ApplyBonusRoutine() override;

    const int HealPoints;
};

class ManaLuckyWheelBonusProcessor final : public AbstractLuckyWheelBonusProcessor {
public:
    ManaLuckyWheelBonusProcessor(int manaPoints, engine::Ref<ManaService> manaService)
        : ManaPoints(manaPoints), _manaService(manaService) {}

    engine::Routine ApplyBonusRoutine() override;

    const int ManaPoints;

private:
    engine::Ref<ManaService> _manaService;
};

}  // namespace bonuses
