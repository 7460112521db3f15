#include "Engine/Particles/ParticleEmitter.h"

#include <algorithm>

#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"

namespace engine {
namespace {

constexpr float ShortestPass = 0.01f;  // seconds
constexpr int PrewarmSteps = 30;

}  // namespace

void ParticleEmitter::Play() {
    ForFamily([](ParticleEmitter& emitter) { emitter.PlayAlone(); });
}

void ParticleEmitter::Pause() {
    ForFamily([](ParticleEmitter& emitter) {
        emitter._isPaused = emitter._isEmitting || !emitter._particles.IsEmpty();
    });
}

void ParticleEmitter::StopWith(ParticleStop how, bool withChildren) {
    if (withChildren) {
        ForFamily([how](ParticleEmitter& emitter) { emitter.StopAlone(how); });
    } else {
        Ref(this)->StopAlone(how);
    }
}

void ParticleEmitter::Clear() {
    ForFamily([](ParticleEmitter& emitter) { emitter._particles.Clear(); });
}

void ParticleEmitter::Emit(int count) {
    Burst(count, CurrentPose());
    WhenBusy();
}

void ParticleEmitter::SwitchOn() {
    if (playOnEnable) {
        PlayAlone();
    }
}

void ParticleEmitter::SwitchOff() {
    StopAlone(ParticleStop::StopEmittingAndClear);
}

void ParticleEmitter::Simulate(float seconds, const Component& host) {
    if (IsIdle()) {
        return;
    }
    PoseOnDemand pose(*this, host);
    if (prewarm && _isEmitting && !_hasStepped) {
        Prewarm(pose);
    }
    Step(seconds, pose);
}

void ParticleEmitter::Prewarm(PoseOnDemand& pose) {
    _time = 0;
    for (int i = 0; i < PrewarmSteps; ++i) {
        Step(life.max / PrewarmSteps, pose);
    }
}

void ParticleEmitter::Shift(Vec3 offset) {
    for (Particle& particle : _particles.Particles()) {
        particle.position += offset;
    }
}

template <class Work>
void ParticleEmitter::ForFamily(Work work) {
    // The work touches no object, so the tree can be walked as it stands.
    bool isThisReached = false;
    EmitterObject().ForEachComponentBelow(Search::Active, [&](Component& component) {
        auto* emitter = dynamic_cast<ParticleEmitter*>(&component);
        if (!emitter) {
            return;
        }
        // A destroyed emitter that its object still lists fails as a link to it would.
        if (component.IsDestroyed()) {
            detail::ThrowMissingObject(typeid(ParticleEmitter*), true);
        }
        // Compared by address: a link to this alone would cost a cast across the bases.
        isThisReached = isThisReached || emitter == this;
        work(*emitter);
    });
    if (!isThisReached) {
        work(*Ref(this));  // its object is inactive
    }
}

void ParticleEmitter::PlayAlone() {
    if (!std::exchange(_isPaused, false) && !(_isEmitting && loop)) {
        _isEmitting = true;
        _time = -delay;
        _owed = 0;
        _hasStepped = false;
        _lastPosition.reset();
    }
    WhenBusy();
}

void ParticleEmitter::StopAlone(ParticleStop how) {
    _isEmitting = false;
    _isPaused = false;
    if (how == ParticleStop::StopEmittingAndClear) {
        _particles.Clear();
    }
}

void ParticleEmitter::Step(float seconds, PoseOnDemand& pose) {
    // The particles lie apart from the emitter: ask for them first, and emit while they arrive. A new
    // particle is born moved, after the others, so moving only the ones from before changes nothing.
    const size_t moving = _particles.Size();
    __builtin_prefetch(_particles.Particles().data());
    if (_isEmitting) {
        EmitOverTime(seconds, pose);
    }
    const ParticleMotion motion(seconds, *this);
    const std::span<Particle> moved = _particles.Particles().first(moving);
    bool isAnySpent = false;
    for (Particle& particle : moved) {
        particle.Move(motion);
        isAnySpent = isAnySpent || particle.IsSpent();
    }
    // Each particle turns alone, after its own move, so turning them after all the moves changes nothing.
    if (orbit != 0) {
        for (Particle& particle : moved) {
            particle.Orbit(seconds, *this, *pose);
        }
    }
    // A particle is never emitted spent, so only the ones moved just now can be.
    if (isAnySpent) {
        _particles.RemoveSpent();
    }
}

void ParticleEmitter::EmitOverTime(float seconds, PoseOnDemand& pose) {
    const float pass = std::max(duration, ShortestPass);
    const float from = _time;
    _time += seconds;

    const float emitting = std::max((loop ? _time : std::min(_time, pass)) - std::max(from, 0.f), 0.f);
    int bursting = BurstsWithin(from, loop ? std::min(_time, pass) : _time);
    for (; loop && _time > pass; _time -= pass) {
        bursting += BurstsWithin(0, std::min(_time - pass, pass));
    }
    // Bursts may be timed past the duration of the steady stream.
    _isEmitting = loop || _time <= pass || BurstsWithin(_time, INFINITY) > 0;
    _hasStepped = true;
    if (!_isEmissionEnabled) {
        _lastPosition.reset();
        return;
    }
    if (bursting > 0) {
        Burst(bursting, *pose);
    }
    if (rate == 0 && ratePerDistance == 0) {
        // Bursts alone: the rates would add zeros to what is owed, which no step leaves at one or more.
        _lastPosition.reset();
        return;
    }
    EmitStream(emitting, pose);
}

// The stream is spread over the frame and along the way, so that a fast emitter leaves no gaps.
void ParticleEmitter::EmitStream(float seconds, PoseOnDemand& pose) {
    const Vec3 travel = TravelSinceLastStep(pose.host);
    _owed += rate * seconds + (seconds > 0 ? ratePerDistance * glm::length(travel) : 0);
    if (_owed >= 0 && _owed < 1) {
        return;  // as in most steps: nothing is due, and nothing is left to take off
    }
    SpawnOwed(seconds, travel, pose);
}

void ParticleEmitter::SpawnOwed(float seconds, Vec3 travel, PoseOnDemand& pose) {
    const int count = std::min(FloorToInt(_owed), maxParticles);
    _owed -= std::floor(_owed);
    for (int i = count - 1; i >= 0; --i) {
        const float earlier = static_cast<float>(i) / static_cast<float>(count);
        EmitterPose passed = *pose;
        passed.position -= local || (_isFlat && ratePerDistance == 0) ? Vec3(0) : travel * earlier;
        Spawn(passed, seconds * earlier);
    }
}

Vec3 ParticleEmitter::TravelSinceLastStep(const Component& host) {
    // The travel counts for the rate per distance, and spreads the particles that the rate over time makes
    // due along the way in the world's space. A stream that uses it for neither does not read where the
    // emitter is, which may work out the poses of the objects above it.
    if (ratePerDistance == 0 && (local || _isFlat)) {
        _lastPosition.reset();
        return Vec3(0);
    }
    const Transform& transform = host.GetTransform();
    const Vec3 position = transform.Position();
    const Vec3 last = std::exchange(_lastPosition, position).value_or(position);
    // In the emitter's own space the travel serves the rate per distance alone; spare the division.
    return !(local || _isFlat) ? position - last : ratePerDistance != 0 ? -transform.ToLocal(last) : Vec3(0);
}

const EmitterPose& ParticleEmitter::PoseOnDemand::operator*() {
    if (!_pose) {
        _pose = _emitter.CurrentPose();
    }
    return *_pose;
}

int ParticleEmitter::BurstsWithin(float from, float to) const {
    const auto isDue = [&](float time) { return from <= time && time < to; };
    int count = isDue(0) ? burst : 0;
    for (const ParticleBurst& timed : bursts) {
        count += isDue(timed.time) ? timed.count : 0;
    }
    return count;
}

void ParticleEmitter::Burst(int count, const EmitterPose& pose) {
    // Room for the whole burst at once, growing as the list would: a new system's list would otherwise
    // grow a few times in its first burst.
    const int joining = std::min(count, maxParticles - static_cast<int>(_particles.Size()));
    _particles.Reserve(_particles.Size() + static_cast<size_t>(std::max(joining, 0)));
    for (int i = std::min(count, maxParticles); i > 0; --i) {
        Spawn(pose, 0);
    }
}

void ParticleEmitter::Spawn(const EmitterPose& pose, float age) {
    if (static_cast<int>(_particles.Size()) >= maxParticles) {
        return;
    }
    Particle::New born = Particle::Spawn(*this, pose);
    born.particle.Move(ParticleMotion(age, *this));
    if (orbit != 0) {
        born.particle.Orbit(age, *this, pose);
    }
    if (!born.particle.IsSpent()) {
        _particles.Add(born);
    }
}

}  // namespace engine
