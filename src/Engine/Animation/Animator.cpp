/*
 * Drives a rig from a state machine. Setters only store numbers; once a frame `Advance` lets every
 * layer answer them, shows the resulting pose, and only then calls behaviours and listeners, which
 * therefore see the new pose. Layers are bound to the rig once, at the first enabling, and
 * afterwards only restarted. Parameter values are copied from the machine on demand and dropped on
 * disabling.
 */
#include "Engine/Animation/Animator.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {

ENGINE_REGISTER(Animator, &Animator::SetTrigger)

void Animator::SetFloat(std::string_view name, float value) {
    const std::optional<size_t> parameter = Find(name);
    if (!parameter) {
        Log::Warning(fmt::format("{}: the animator has no parameter \"{}\".", Owner().Path(), name));
        return;
    }
    _values[*parameter] = value;
    // Lets `WhenEnabled` tell a trigger set in this very frame from a stale one.
    _setInFrame[*parameter] = Time::Frame();
}

float Animator::GetFloat(std::string_view name) const {
    const std::optional<size_t> parameter = Find(name);
    return parameter ? _values[*parameter] : 0;
}

const AnimatorParameters& Animator::Parameters() const {
    return machine->Parameters();
}

const std::string& Animator::CurrentState(int layer) const {
    // Before the first enabling there are no layers to ask, so this names the first state that the
    // machine lists for the layer.
    return _layers.empty() ? At(machine->Layers(), layer).states.front().name
                           : At(_layers, layer).State().name;
}

void Animator::WhenEnabled() {
    if (_layers.empty()) {
        Bind();
    }
    const AnimatorParameters& parameters = machine->Parameters();
    for (size_t i = 0; i < _values.size(); ++i) {
        // Values set while disabled survive until here. Of these, only triggers from other frames
        // are cleared; numbers and flags stay.
        if (parameters[i].type == ParameterType::Trigger && _setInFrame[i] != Time::Frame()) {
            _values[i] = 0;
        }
    }
    AnimationPlayer::WhenEnabled();
}

void Animator::WhenDisabled() {
    // Empty values make `Values` copy the machine's defaults again at the next use.
    _values.clear();
    _setInFrame.clear();
    for (LayerPlayback& layer : _layers) {
        layer.Restart();
    }
    AnimationPlayer::WhenDisabled();
}

void Animator::Advance(float seconds) {
    // Most of what a frame reads of the layers and the rig has left the cache since the last one, and asking
    // for it all at once lets it come together instead of piece by piece.
    for (const LayerPlayback& layer : _layers) {
        layer.Prefetch();
    }
    _rig.Prefetch();
    AnimatorNews news;
    const std::span<const float> values = Values();
    for (LayerPlayback& layer : _layers) {
        layer.Advance(seconds, values, news);
    }
    // Cleared only after all layers have advanced, so that one trigger can serve transitions in
    // several layers whatever their order.
    for (const size_t trigger : news.usedTriggers) {
        _values[trigger] = 0;
    }
    Show();
    for (const AnimationState* state : news.exited) {
        for (const std::shared_ptr<StateBehaviour>& behaviour : state->behaviours) {
            // Guarded one by one, so that a behaviour that throws does not keep the rest from
            // running.
            Guarded([&] { Require(behaviour, "behaviours").OnStateExit(*this); });
        }
    }
    Signal(news.events);
}

void Animator::Bind() {
    // A misspelt state is only logged; its clip is never looked up below, and the animator plays
    // on without it.
    for (const auto& [state, clip] : clips) {
        if (!machine->HasState(state)) {
            Log::Error(fmt::format("{}: the animator has no state \"{}\".", Owner().Path(), state));
        }
    }
    std::vector<std::vector<BoundClip>> bound;
    for (const StateLayer& layer : machine->Layers()) {
        bound.emplace_back();
        for (const AnimationState& state : layer.states) {
            const Ref<AnimationClip> clip = clips.ValueOr(state.name, state.clip);
            // A state without a clip still gets an empty entry, which keeps the bound clips in
            // step with the layer's states by index.
            bound.back().push_back(clip ? _rig.Bind(Owner(), *clip, moveScale) : BoundClip{});
        }
    }
    // Shared once the rig has all its channels.
    for (size_t i = 0; i < bound.size(); ++i) {
        _layers.emplace_back(machine->Layers()[i], _rig.Share(std::move(bound[i])));
    }
}

void Animator::Show() {
    // The first layer is the base for the others, so the machine must have at least one.
    const Pose& base = _layers.front().Sample(_rig);
    _upperPoses.clear();
    for (size_t upper = 1; upper < _layers.size(); ++upper) {
        // A layer that wrote nothing, as at a state without a clip, would only lengthen the rig's loops.
        const Pose& pose = _layers[upper].Sample(_rig);
        if (!_layers[upper].ShowsNothing()) {
            _upperPoses.push_back(&pose);
        }
    }
    _rig.Apply(base, _upperPoses);
}

std::span<const float> Animator::Values() const {
    if (_values.empty()) {
        for (const AnimatorParameter& parameter : machine->Parameters()) {
            _values.push_back(parameter.value);
        }
        // No frame is -1, so a trigger that nobody has set never counts as set in the present
        // frame.
        _setInFrame.assign(_values.size(), -1);
    }
    return _values;
}

std::optional<size_t> Animator::Find(std::string_view name) const {
    // Called for its effect: it fills the values, so that the index returned is valid in `_values`
    // and `_setInFrame`.
    Values();
    const AnimatorParameters& parameters = machine->Parameters();
    const auto found = std::ranges::find(parameters, name, &AnimatorParameter::name);
    return found == parameters.end() ? std::nullopt : std::optional<size_t>(found - parameters.begin());
}

}  // namespace engine
