// The ways in which a mana pool can grow.
#pragma once

#include "Engine/Core/Event.h"
#include "Game/Bonuses/Mana/ManaConfigs.h"
#include "Game/Common/Tools/Timer.h"

namespace bonuses {

class ManaTempoBonusView;

/// Decides when, and by how much, a pool grows.
class ManaProcessor : public engine::Object {
public:
    virtual void Process() = 0;

    /// Comes on top of every growth.
    int GetAdditionalGrow() const { return _additionalGrow; }
    void SetAdditionalGrow(int additionalGrow) { _additionalGrow = additionalGrow; }

    const int GrowStep;
    /// The amount to add.
    engine::Event<int> OnGrow;

protected:
    explicit ManaProcessor(int growStep) : GrowStep(growStep) {}

    int BaseGrowth() const { return GrowStep + _additionalGrow; }

private:
    int _additionalGrow = 0;
};

/// Grows by the same step on a period of game time. `Process` is for every frame.
class TimerManaProcessor final : public ManaProcessor {
public:
    explicit TimerManaProcessor(const TimeManaProcessorConfig& config)
        : ManaProcessor(config.manaGrowStep), _timeDelay(config.manaTimeDelay) {}

    void Process() override;
    /// Takes that share off the period.
    void DecreaseTimeDelay(float factor) { _timeDelay -= _timeDelay * factor; }

private:
    float _timeDelay;
    float _elapsedTime = 0;
};

/// Grows with every half of a turn, and by more with every whole turn.
class StepsManaProcessor final : public ManaProcessor {
public:
    explicit StepsManaProcessor(const StepsManaProcessorConfig& config)
        : ManaProcessor(config.manaGrowStep), _stepIncrement(config.turnIncrement) {}

    void Process() override;
    int GetNextStepGrowth() const { return GetManaAccumulation(_halfSteps + 1); }
    /// The growth of that half of a turn, counted from 1.
    int GetManaAccumulation(int halfSteps) const {
        return BaseGrowth() + _stepIncrement * ((halfSteps - 1) / 2);
    }

private:
    int _stepIncrement;
    int _halfSteps = 0;
};

/// Grows with every turn, by more each time, and adds a bonus for the time since the turn before.
class TempoManaProcessor final : public ManaProcessor {
public:
    TempoManaProcessor(const TempoManaProcessorConfig& config, engine::Ref<ManaTempoBonusView> view);

    void Process() override;
    /// Advances the turn's clock; for every frame.
    void Update() { _timer.Update(); }

private:
    int GetTempoBonus() const;
    void ShowProgress();

    int _turnIncrement;
    std::vector<TempoBonus> _tempoBonuses;
    common::Timer _timer;
    int _turnNumber = 0;
    float _maxTempoBonusTimeSeconds = 0;
    engine::Ref<ManaTempoBonusView> _view;
};

}  // namespace bonuses
