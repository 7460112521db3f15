/*
 * Works out how much a mana pool grows and raises the amount on `OnGrow`; adding it is up to the
 * subscriber. A call to `Process` means a frame for the timer, half a turn for the steps and a
 * turn for the tempo. The tempo rule also shows its clock on a view.
 */
#include "Game/Bonuses/Mana/ManaProcessors.h"

#include "Engine/Core/Time.h"
#include "Game/Bonuses/Mana/ManaTempoBonusView.h"

namespace bonuses {

void TimerManaProcessor::Process() {
    if (_elapsedTime >= _timeDelay) {
        _elapsedTime = 0;
        OnGrow.Raise(BaseGrowth());
    } else {
        _elapsedTime += engine::Time::Delta();
    }
}

void StepsManaProcessor::Process() {
    // Raised before the count goes up, since the next half step is `_halfSteps + 1`. With a base
    // of 5 and an increment of 2, the calls give 5, 5, 7, 7, 9.
    OnGrow.Raise(GetNextStepGrowth());
    ++_halfSteps;
}

TempoManaProcessor::TempoManaProcessor(const TempoManaProcessorConfig& config,
                                       engine::Ref<ManaTempoBonusView> view)
    : ManaProcessor(config.manaGrowStep),
      _turnIncrement(config.turnIncrement),
      _tempoBonuses(config.tempoBonuses),
      _timer(static_cast<float>(config.manaTimeDelay)),
      _view(view) {
    std::vector<TempoBonus> marks{{.timeSeconds = 0, .bonus = _turnIncrement}};
    for (const TempoBonus& tempo : _tempoBonuses) {
        _maxTempoBonusTimeSeconds =
            std::max(_maxTempoBonusTimeSeconds, static_cast<float>(tempo.timeSeconds));
        marks.push_back(tempo);
    }
    _view->Owner().SetActive(true);
    _view->Initialize(std::move(marks), _maxTempoBonusTimeSeconds);
    _timer.OnTick.Subscribe(this, &TempoManaProcessor::ShowProgress);
}

void TempoManaProcessor::Process() {
    ++_turnNumber;
    // The tempo bonus reads the clock, so the restart has to come after it.
    OnGrow.Raise(GetTempoBonus() + BaseGrowth() + _turnIncrement * (_turnNumber - 1));
    _timer.Restart();
}

int TempoManaProcessor::GetTempoBonus() const {
    int bonus = 0;
    // The last entry reached in list order wins, so the list has to ascend by time. With 3 at 5 s
    // and 1 at 10 s, a turn of 7 s earns 3 and one of 12 s earns 1.
    for (const TempoBonus& tempo : _tempoBonuses) {
        if (static_cast<float>(tempo.timeSeconds) <= _timer.CurrentTime()) {
            bonus = tempo.bonus;
        }
    }
    return bonus;
}

void TempoManaProcessor::ShowProgress() {
    const float time = _timer.CurrentTime();
    _view->SetProgress(time, _maxTempoBonusTimeSeconds > 0 ? time / _maxTempoBonusTimeSeconds : 1);
}

}  // namespace bonuses
