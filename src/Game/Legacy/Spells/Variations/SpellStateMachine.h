#pragma once

#include <memory>
#include <optional>
#include <typeindex>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"

namespace legacy {

/// What a spell does while the finger is in one state. A plain one does nothing.
class SpellState : public engine::Object {
public:
    virtual void Enter() {}
    virtual void Process(float /*deltaTime*/) {}
    virtual void Exit() {}
    /// Forgets the last cast.
    virtual void ResetState() {}
};

/// A state's kind is its class.
using SpellStateKind = std::type_index;

/// A state of one kind of spell, over the spell and its progression row.
template <class TSpell, class TProgression>
class SpellStateOf : public SpellState {
protected:
    SpellStateOf(engine::Ref<TSpell> spell, engine::Ref<TProgression> progression)
        : Spell(spell), Progression(progression) {}

    const engine::Ref<TSpell> Spell;
    const engine::Ref<TProgression> Progression;
};

/// Runs one state of a spell at a time, once a frame.
class SpellStateMachine final : public engine::Object {
public:
    /// Holds each state under its kind; a later state of a kind already held is left out.
    SpellStateMachine(const std::vector<std::shared_ptr<SpellState>>& states,
                      engine::Ref<engine::Component> host);

    /// Resets every state, and processes the current one at once.
    void StartMachine();
    void StopAndClearMachine();
    /// Does nothing for the kind last asked for, even after a stop has cleared its state. A kind that the
    /// machine lacks throws once the current state has been exited, and is still taken as asked for.
    void ChangeState(SpellStateKind kind);

private:
    engine::Routine ProcessStateRoutine();
    void StopAndReset();

    engine::OrderedMap<SpellStateKind, std::shared_ptr<SpellState>> _states;
    engine::Ref<engine::Component> _host;
    std::shared_ptr<SpellState> _currentState;
    std::optional<SpellStateKind> _currentStateType;
    engine::RoutineHandle _processStateRoutine;
    bool _isMachineActive = false;
};

}  // namespace legacy
