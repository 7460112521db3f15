/*
 * Drives a spell's states from a routine on the host: ChangeState picks the state, and the routine
 * processes it each frame until the machine stops.
 */
#include "Game/Legacy/Spells/Variations/SpellStateMachine.h"

#include <utility>

#include "Engine/Core/Time.h"

namespace legacy {

SpellStateMachine::SpellStateMachine(const std::vector<std::shared_ptr<SpellState>>& states,
                                     engine::Ref<engine::Component> host)
    : _host(host) {
    for (const std::shared_ptr<SpellState>& state : states) {
        const SpellState& held = *state;
        // typeid on a reference gives the object's real class, not SpellState.
        _states.TryAdd(typeid(held), state);
    }
}

void SpellStateMachine::StartMachine() {
    // Stopping the earlier routine first keeps a restart from processing the state twice a frame.
    StopAndReset();
    _isMachineActive = true;
    _processStateRoutine = _host->Start(ProcessStateRoutine());
}

void SpellStateMachine::StopAndClearMachine() {
    // The state exits before the reset, while it still has the data of its cast, and is already
    // detached should Exit lead back here.
    if (const std::shared_ptr<SpellState> state = std::exchange(_currentState, nullptr)) {
        state->Exit();
    }
    StopAndReset();
    _isMachineActive = false;
}

void SpellStateMachine::ChangeState(SpellStateKind kind) {
    if (kind == _currentStateType) {
        return;
    }
    if (_currentState) {
        _currentState->Exit();
    }
    _currentStateType = kind;
    _currentState = _states.At(kind);
    _currentState->Enter();
}

engine::Routine SpellStateMachine::ProcessStateRoutine() {
    while (_isMachineActive) {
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
