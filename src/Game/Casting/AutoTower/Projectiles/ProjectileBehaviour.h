#pragma once

#include <array>

#include "Engine/Physics/ContactListener.h"
#include "Engine/Scene/Component.h"

namespace engine {
class CapsuleCollider;
}

namespace casting {

struct ProjectileViewSettings;

/// One way for a projectile to fly. It sits on the object of its capsule, and during a flight it counts what
/// the capsule touches as hits, except dead enemies and anything at the place where the flight began.
class ProjectileBehaviour : public engine::Component, public engine::IContactListener {
public:
    /// Ends the flight.
    virtual void Stop();

    engine::Vec3 GetStartPosition() const { return _startPosition; }
    float GetColliderRadius() const;
    void SetTriggerEnabled(bool isEnabled);

    engine::Event<> HitEvent;

protected:
    virtual void Hit() = 0;

    void BeginFlight(const ProjectileViewSettings& viewSettings);
    void EndFlight(const ProjectileViewSettings& viewSettings);

private:
    void OnContactBegin(engine::Ref<engine::Collider> other) final;
    bool IsAtStart(engine::Ref<engine::Collider> other) const;

    engine::Ref<engine::CapsuleCollider> triggerCollider;
    engine::Vec3 _startPosition;
    std::array<engine::Ref<engine::Collider>, 8> _enemiesAtStart;
    bool _isInFlight = false;

    ENGINE_FIELDS(ProjectileBehaviour, triggerCollider)
};

}  // namespace casting
