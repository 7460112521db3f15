#pragma once

#include <vector>

#include "Game/Casting/AutoTower/Views/SpellView.h"

namespace engine {
class ParticleSystem;
}

namespace casting {

/// The strike of a thunderbolt: particles that grow with its damage radius.
class ThunderboltView final : public SpellView {
public:
    /// A measure of a particle system for each unit of radius.
    template <class T>
    struct ParticleValuePerRadius {
        engine::Ref<engine::ParticleSystem> particle;
        T value{};

        ENGINE_FIELDS(ParticleValuePerRadius, particle, value)
    };
    using ParticleFloatPerRadius = ParticleValuePerRadius<float>;
    using ParticleVector3PerRadius = ParticleValuePerRadius<engine::Vec3>;
    using ScalePerRadius = ParticleValuePerRadius<float>;

    void StartSpellAnimation(engine::Vec3 position, float radius);
    void SetUpRadius(float radius);

    /// Seconds from the start of the strike to its damage.
    float KillDelay() const { return killDelay; }
    /// Seconds for which it stays after that.
    float Duration() const { return duration; }

private:
    engine::Ref<engine::ParticleSystem> vfx;
    std::vector<ParticleFloatPerRadius> shapeRadiusPerRadius;
    std::vector<ParticleVector3PerRadius> start3dSizePerRadius;  // particles are flat, so z is unused
    std::vector<ParticleFloatPerRadius> startSizePerRadius;
    std::vector<ScalePerRadius> scaleTransformPerRadius;
    float duration = 2;
    float killDelay = 0.5f;

    ENGINE_FIELDS(ThunderboltView, vfx, shapeRadiusPerRadius, start3dSizePerRadius, startSizePerRadius,
                  scaleTransformPerRadius, duration, killDelay)
};

}  // namespace casting
