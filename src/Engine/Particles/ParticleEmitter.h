#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Particles/Particle.h"

namespace engine {

class Component;
class SceneObject;

enum class ParticleStop { StopEmittingAndClear, StopEmitting };
ENGINE_ENUM(ParticleStop, StopEmittingAndClear, StopEmitting)

/// What the particle systems of the world and of the user interface have in common; a `Ref` to it links
/// to either. Playing, pausing, stopping and clearing also reach the systems on the active objects below.
/// Disabling a system clears it.
class ParticleEmitter : protected ParticleSettings {
public:
    virtual ~ParticleEmitter() = default;

    /// Resumes a paused system and leaves a running loop alone; otherwise starts the emission over.
    void Play();
    void Pause();
    /// Ends the emission; the live particles finish.
    void Stop() { StopWith(ParticleStop::StopEmitting, true); }
    void StopAndClear() { StopWith(ParticleStop::StopEmittingAndClear, true); }
    void StopWith(ParticleStop how, bool withChildren);
    void Clear();

    /// Adds particles to this system alone, at once, whether or not it plays.
    void Emit(int count);

    bool IsEmitting() const { return _isEmitting; }
    /// Switched off, a playing system runs on through its time but gives off nothing, neither its stream nor
    /// its bursts, until it is switched on again. For this system alone; `Emit` still works.
    void SetEmissionEnabled(bool isEnabled) { _isEmissionEnabled = isEnabled; }
    bool IsEmissionEnabled() const { return _isEmissionEnabled; }
    std::span<const Particle> Particles() const { return _particles.Particles(); }
    /// The look of each of the `Particles`, at the same place.
    std::span<const ParticleLook> Looks() const { return _particles.Looks(); }

    /// To change the shape, the sizes, the speed, the force or the sprite.
    ParticleSettings& Settings() { return *this; }

protected:
    virtual SceneObject& EmitterObject() const = 0;
    virtual EmitterPose CurrentPose() const = 0;
    /// As `CurrentPose().isFlat`, without the rest of the pose. It holds from when the host is enabled.
    bool IsFlat() const { return _isFlat; }
    void SetFlat(bool isFlat) { _isFlat = isFlat; }

    /// After a play or an emission, which may end an idleness: a host that rests while its emitter is idle
    /// wakes here. Nothing else ends one.
    virtual void WhenBusy() {}

    void SwitchOn();
    void SwitchOff();
    /// Paused, or neither emitting nor showing a particle: a step would change nothing.
    bool IsIdle() const { return _isPaused || (!_isEmitting && _particles.IsEmpty()); }
    /// `host` is the component that this emitter is a part of: a step that emits reads its transform.
    void Simulate(float seconds, const Component& host);
    void Shift(Vec3 offset);

private:
    /// Where the emitter stands for one call of `Simulate`. The pose is worked out on first use: most steps
    /// of most systems spawn nothing and have no orbit, and so never need it. Nothing moves the emitter
    /// within the call.
    class PoseOnDemand {
    public:
        PoseOnDemand(const ParticleEmitter& emitter, const Component& host) : host(host), _emitter(emitter) {}
        const EmitterPose& operator*();

        const Component& host;

    private:
        const ParticleEmitter& _emitter;
        std::optional<EmitterPose> _pose;
    };

    /// Does `work` to each emitter in this one's object and its active descendants, then to this one if its
    /// object is inactive. `work` may only change the emitter's own state.
    template <class Work>
    void ForFamily(Work work);
    void PlayAlone();
    void StopAlone(ParticleStop how);
    /// A prewarmed loop starts as if it had run through one lifetime of its particles.
    void Prewarm(PoseOnDemand& pose);
    // Inline into the frame's call, down to what the rates owe, as most steps move a few particles and emit
    // nothing.
    [[gnu::always_inline]] void Step(float seconds, PoseOnDemand& pose);
    [[gnu::always_inline]] void EmitOverTime(float seconds, PoseOnDemand& pose);
    /// What the rates deliver in a step, for a stream that has one.
    [[gnu::always_inline]] void EmitStream(float seconds, PoseOnDemand& pose);
    /// From where the stream was at its last step to where it is now, as far as the settings use it, and
    /// zero where they do not. For a stream that has a rate.
    [[gnu::always_inline]] Vec3 TravelSinceLastStep(const Component& host);
    /// Spreads the whole particles that the rates owe over the step's time and way, and keeps the fraction.
    void SpawnOwed(float seconds, Vec3 travel, PoseOnDemand& pose);
    int BurstsWithin(float from, float to) const;
    void Burst(int count, const EmitterPose& pose);
    void Spawn(const EmitterPose& pose, float age);

    // What every step reads first, on the line that the settings' flags begin. The list of particles ends
    // the emitter, so that a component that comes after it as a base starts on this line too: a resting
    // `ParticleSystem` then reads one line a frame, where the update list's call finds its hook.
    bool _isEmitting = false;
    bool _isPaused = false;
    bool _isFlat = false;
    bool _hasStepped = false;  // since the play began
    bool _isEmissionEnabled = true;
    float _time = 0;  // into this pass of the emission; negative during the delay
    float _owed = 0;  // the fraction of a particle that the rates have yet to deliver
    // None until the first step of a play, and none while the settings need no travel: a stream that comes
    // to need it when its settings change mid-play starts its trail where it is then, as a new play does.
    std::optional<Vec3> _lastPosition;
    ParticleList _particles;
};

}  // namespace engine
