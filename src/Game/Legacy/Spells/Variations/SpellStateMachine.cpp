#include "Game/Legacy/Spells/Variations/SpellStateMachine.h"

#include <utility>

#include "Engine/Core/Time.h"

namespace legacy {

void SpellStateMachine::StartMachine() {
    StopAndReset();
    _processStateRoutine = _host->Start(ProcessStateRoutine());
}

void SpellStateMachine::StopAndClearMachine() {
    if (const std::shared_ptr<SpellState> state = std::exchange(_currentState, nullptr)) {
        state->Exit();
    }
    StopAndReset();
}

void SpellStateMachine::ChangeState(SpellStateKind kind) {
    const std::shared_ptr<SpellState>& next = _states.At(kind);
    if (kind == _currentStateType) {
        return;
    }
    if (_currentState) {
        _currentState->Exit();
    }
    _currentStateType = kind;
    _currentState = next;
    next->Enter();
}

engine::Routine SpellStateMachine::ProcessStateRoutine() {
    for (;;) {
        if (_currentState) {
            _currentState->Process(engine::Time::Delta());
        }
        co_await engine::NextFrame{};
    }
}

void SpellStateMachine::StopAndReset() {
    _processStateRoutine.Stop();
    for (const auto& [kind, state] : _states) {
        state->ResetState();
    }
}

}  // namespace legacy
