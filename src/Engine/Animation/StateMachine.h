#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/AnimationClip.h"
#include "Engine/Animation/AnimatorParameter.h"
#include "Engine/Animation/StateBehaviour.h"

namespace engine {

/// A way out of a state.
struct StateExit {
    size_t target = 0;
    Condition condition;
    std::optional<float> after;  // the share of the clip that must have played
    float blend = 0.1f;          // seconds
};

struct AnimationState {
    OptionalRef<AnimationClip> clip;
    float speed = 1;
    std::string speedParameter;
    std::string next;
    bool final = false;
    std::vector<std::shared_ptr<StateBehaviour>> behaviours;

    // Worked out when the machine is loaded.
    std::string name;
    std::optional<size_t> speedParameterIndex;
    std::vector<StateExit> exits;  // by priority

    ENGINE_FIELDS(AnimationState, clip, speed, speedParameter, next, final, behaviours)
};

/// One name or a list of them; none stands for every state.
struct StateNames {
    std::vector<std::string> names;
};

struct StateTransition {
    StateNames from;
    std::string to;
    std::string when;
    std::optional<float> after;
    float blend = StateExit{}.blend;

    ENGINE_FIELDS(StateTransition, from, to, when, after, blend)
};

/// States of which one plays at a time, starting with the first.
struct StateLayer {
    std::vector<AnimationState> states;
    std::vector<StateTransition> transitions;

    ENGINE_FIELDS(StateLayer, states, transitions)
};

template <>
struct Codec<StateNames> {
    static void Read(const Reader& reader, StateNames& value);
};

/// An object of states by name, each in full or as the path of its clip.
template <>
struct Codec<std::vector<AnimationState>> {
    static void Read(const Reader& reader, std::vector<AnimationState>& states);
};

/// The parameters, states and transitions that `Animator`s share. See docs/engine/animation.md.
class StateMachine final : public Asset {
public:
    const AnimatorParameters& Parameters() const { return parameters; }

    /// From the bottom up, beginning with the machine's own states.
    const std::vector<StateLayer>& Layers() const { return layers; }

    bool HasState(std::string_view name) const;

private:
    void WhenLoaded() override;

    AnimatorParameters parameters;
    std::vector<AnimationState> states;
    std::vector<StateTransition> transitions;
    std::vector<StateLayer> layers;

    ENGINE_FIELDS(StateMachine, parameters, states, transitions, layers)
};

}  // namespace engine
