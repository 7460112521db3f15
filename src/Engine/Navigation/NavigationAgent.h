#pragma once

#include <memory>
#include <optional>

#include "Engine/Navigation/WalkableArea.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// Walks its object over the ground to a destination, round obstacles and softly apart from other agents.
/// It never turns the object. Setting the object's position directly is fine: the agent goes on from there.
class NavigationAgent final : public Component {
public:
    /// Units per second of game time.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    /// In world units, whatever the object's scale.
    float Radius() const { return radius; }
    void SetRadius(float value) { radius = value; }

    /// A stopped agent keeps its destination, and holds its ground against those that walk.
    bool IsStopped() const { return _isStopped; }
    void SetStopped(bool isStopped) { _isStopped = isStopped; }

    /// The agent heads for the nearest point to it that it can reach. Disabling the agent clears it.
    const std::optional<Vec3>& Destination() const { return _destination; }
    void SetDestination(Vec3 destination);

    /// How the agent walked in the last frame: never faster than its speed, and zero while it stands.
    Vec3 Velocity() const { return _velocity; }

    /// Jumps to the walkable point nearest to `position`; the colliders touch nothing on the way.
    /// A disabled agent stays where it is and answers false.
    bool Warp(Vec3 position);

    /// Shoves an enabled agent, stopped or not. It slides along obstacles and the edge of the field.
    void Move(Vec3 offset);

private:
    friend class Crowd;

    void WhenEnabled() override;
    void WhenDisabled() override;

    /// Starts a frame: returns the stride that the agent would take if it were alone.
    Vec2 PlanStride(Vec2 position, float seconds);
    /// Ends a frame with that stride, and the push of its neighbours.
    void Advance(Vec2 position, Vec2 stride, Vec2 push, float seconds);
    void PlaceAt(Vec2 position);

    float speed = 1;
    float radius = 0.5f;
    bool _isStopped = false;
    std::optional<Vec3> _destination;
    Vec3 _velocity{0};
    Vec3 _placedAt{0};                          // a position other than this was set by someone else
    std::shared_ptr<const WalkableArea> _area;  // the one that planned the route
    std::optional<WalkableArea::Route> _route;

    ENGINE_FIELDS(NavigationAgent, speed, radius)
};

}  // namespace engine
