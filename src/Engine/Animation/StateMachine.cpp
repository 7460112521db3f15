/*
 * Turns a state machine's loaded data into a form that plays by index. `WhenLoaded` puts the
 * machine's own states beneath the other layers, then `Connect` resolves the state and parameter
 * names and spreads the transitions over the states they leave. Each state ends up with a list of
 * exits whose order is their priority. An unknown state name or a layer without states throws a
 * `FormatError`.
 */
#include "Engine/Animation/StateMachine.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace engine {
namespace {

// Looks in this layer alone, so an exit's target is an index into the same layer. Of duplicate
// names, the first wins.
size_t IndexOfState(const StateLayer& layer, std::string_view name) {
    const auto found = std::ranges::find(layer.states, name, &AnimationState::name);
    if (found == layer.states.end()) {
        throw FormatError(fmt::format("there is no state \"{}\"", name));
    }
    return found - layer.states.begin();
}

void AddExits(StateLayer& layer, const StateTransition& transition, const AnimatorParameters& parameters) {
    StateExit exit{IndexOfState(layer, transition.to), Condition(transition.when, parameters),
                   transition.after, transition.blend};
    // Without a condition or a time the exit would be open at once, so it waits for the whole
    // clip. This must precede the copies made below.
    if (transition.when.empty() && !exit.after) {
        exit.after = 1;
    }
    for (const std::string& name : transition.from.names) {
        layer.states[IndexOfState(layer, name)].exits.push_back(exit);
    }
    if (!transition.from.names.empty()) {
        return;
    }
    // With no names given, every state gets the exit. The target itself gets it only if a trigger
    // is involved, as a condition that merely stays true could restart the state again and again.
    for (size_t i = 0; i < layer.states.size(); ++i) {
        if (i != exit.target || !exit.condition.Triggers().empty()) {
            layer.states[i].exits.push_back(exit);
        }
    }
}

void Connect(StateLayer& layer, const AnimatorParameters& parameters) {
    if (layer.states.empty()) {
        throw FormatError("a state machine and each of its layers need a state");
    }
    for (const StateTransition& transition : layer.transitions) {
        AddExits(layer, transition, parameters);
    }
    // Runs after the transitions, so `next` comes last in priority, and a final state also loses
    // the exits that a transition from every state gave it.
    for (AnimationState& state : layer.states) {
        if (!state.next.empty()) {
            state.exits.push_back({.target = IndexOfState(layer, state.next), .after = 1});
        }
        if (!state.speedParameter.empty()) {
            state.speedParameterIndex = IndexOfParameter(parameters, state.speedParameter);
        }
        if (state.final) {
            state.exits.clear();
        }
    }
}

}  // namespace

ENGINE_REGISTER(StateMachine)

void Codec<StateNames>::Read(const Reader& reader, StateNames& value) {
    value.names = reader.Value().IsString() ? std::vector{reader.Text()}
                                            : engine::Read<std::vector<std::string>>(reader);
}

void Codec<std::vector<AnimationState>>::Read(const Reader& reader, std::vector<AnimationState>& states) {
    for (const Json::Member& member : reader.Members()) {
        AnimationState& state = states.emplace_back();
        state.name = member.name;
        if (member.value.IsString()) {
            state.clip = engine::Read<OptionalRef<AnimationClip>>(reader.Member(member));
        } else {
            Codec<AnimationState>::Read(reader.Member(member), state);
        }
    }
}

bool StateMachine::HasState(std::string_view name) const {
    return std::ranges::any_of(layers, [name](const StateLayer& layer) {
        return std::ranges::count(layer.states, name, &AnimationState::name) > 0;
    });
}

void StateMachine::WhenLoaded() {
    layers.insert(layers.begin(), {std::move(states), std::move(transitions)});
    for (StateLayer& layer : layers) {
        Connect(layer, parameters);
    }
}

}  // namespace engine
