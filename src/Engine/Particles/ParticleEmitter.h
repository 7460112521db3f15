#pragma once

#include <optional>
#include <span>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Particles/Particle.h"

namespace engine {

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
    std::span<const Particle> Particles() const { return _particles; }

    /// To change the shape, the sizes, the speed, the force or the sprite.
    ParticleSettings& Settings() { return *this; }

protected:
    virtual SceneObject& EmitterObject() const = 0;
    virtual EmitterPose CurrentPose() const = 0;

    void SwitchOn();
    void SwitchOff();
    void Simulate(float seconds);
    void Shift(Vec3 offset);

private:
    std::vector<Ref<ParticleEmitter>> Family();
    void PlayAlone();
    void StopAlone(ParticleStop how);
    void Step(float seconds, const EmitterPose& pose);
    void EmitOverTime(float seconds, const EmitterPose& pose);
    void EmitStream(float seconds, const EmitterPose& pose);
    int BurstsWithin(float from, float to) const;
    void Spawn(const EmitterPose& pose, float age);

    std::vector<Particle> _particles;
    bool _isEmitting = false;
    bool _isPaused = false;
    float _time = 0;                    // into this pass of the emission; negative during the delay
    float _owed = 0;                    // the fraction of a particle that the rates have yet to deliver
    std::optional<Vec3> _lastPosition;  // none until the first step of a play
};

}  // namespace engine
