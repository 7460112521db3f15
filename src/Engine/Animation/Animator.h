#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Animation/AnimationPlayer.h"
#include "Engine/Animation/LayerPlayback.h"

namespace engine {

/// Plays a state machine on a rig. Code sets parameters, and the machine answers in the frame's animation
/// phase. Disabling it resets the states and the parameters, so a pooled object starts afresh; a trigger set
/// in the frame in which it is enabled is kept.
///
/// A parameter that the machine lacks reads as zero; setting it logs a warning.
class Animator final : public AnimationPlayer {
public:
    bool HasParameter(std::string_view name) const { return Find(name).has_value(); }
    /// Its machine's, in their order.
    const AnimatorParameters& Parameters() const;

    void SetBool(std::string_view name, bool value) { SetFloat(name, value ? 1 : 0); }
    void SetInteger(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetFloat(std::string_view name, float value);
    /// It stays set until a transition uses it.
    void SetTrigger(const std::string& name) { SetBool(name, true); }
    void ResetTrigger(std::string_view name) { SetBool(name, false); }

    bool GetBool(std::string_view name) const { return GetFloat(name) != 0; }
    int GetInteger(std::string_view name) const { return RoundToInt(GetFloat(name)); }
    float GetFloat(std::string_view name) const;

    /// The name of the state that plays in a layer; 0 is the machine's own.
    const std::string& CurrentState(int layer = 0) const;

private:
    void WhenEnabled() override;
    void WhenDisabled() override;
    void Advance(float seconds) override;

    /// Those of the machine's parameters, by index.
    std::span<const float> Values() const;
    void Bind();
    void Show();
    std::optional<size_t> Find(std::string_view name) const;

    Ref<StateMachine> machine;
    OrderedMap<std::string, Ref<AnimationClip>> clips;  // by state, in place of the machine's
    float moveScale = 1;
    // The parameters' values, apart from their names so that the transitions read them close together.
    // Taken from the machine on first use, which may come before any hook.
    mutable std::vector<float> _values;
    mutable std::vector<int64_t> _setInFrame;  // for each parameter; read for triggers
    std::vector<LayerPlayback> _layers;
    std::vector<const Pose*> _upperPoses;  // those of the layers above the first, in this frame

    ENGINE_FIELDS(Animator, machine, clips, moveScale)
};

}  // namespace engine
