#pragma once

#include <optional>

#include "Engine/Core/Enum.h"
#include "Engine/Physics/Shape.h"
#include "Engine/Scene/Component.h"

namespace engine {

/// A volume that queries find and that makes contacts, while it is enabled. It never pushes or blocks.
/// It follows its object's position, rotation and scale, and has its object's tag and layer.
class Collider : public Component {
public:
    // These three also work while the collider is switched off.
    virtual Shape GetShape() const = 0;
    Bounds GetBounds() const { return GetShape().GetBounds(); }
    /// A point inside the volume is its own closest point.
    Vec3 ClosestPoint(Vec3 point) const { return GetShape().ClosestPoint(point); }

    /// In the object's local units.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 value) { Change(center, value); }

    /// Marks the moves since the last physics step as a jump, which touches nothing on its way.
    void SkipSweep();

protected:
    Vec3 WorldCenter() const { return GetTransform().ToWorld(center); }

    template <class T>
    void Change(T& field, T value) {
        field = value;
        WhenMoved();
    }

private:
    void WhenEnabled() final;
    void WhenDisabled() final;
    void WhenMoved() final;
    void WhenComponentsChanged() final;

    Vec3 center{0};
    std::optional<int> _slot;  // in the `ColliderSet`, while enabled

    ENGINE_FIELDS(Collider, center)
};

/// A ball. The largest of its object's scales applies.
class SphereCollider final : public Collider {
public:
    Shape GetShape() const override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    float radius = 0.5f;

    ENGINE_FIELDS(SphereCollider, radius)
};

enum class CapsuleAxis { X, Y, Z };
ENGINE_ENUM(CapsuleAxis, X, Y, Z)

/// A cylinder with round ends. Its height includes the ends; one too short for them is a ball.
class CapsuleCollider final : public Collider {
public:
    Shape GetShape() const override;

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }
    float Height() const { return height; }
    void SetHeight(float value) { Change(height, value); }

private:
    float radius = 0.5f;
    float height = 2;
    CapsuleAxis axis = CapsuleAxis::Y;

    ENGINE_FIELDS(CapsuleCollider, radius, height, axis)
};

/// A box that stays upright: of its object's rotation it takes only the yaw.
class BoxCollider final : public Collider {
public:
    Shape GetShape() const override;

    Vec3 Size() const { return size; }
    void SetSize(Vec3 value) { Change(size, value); }

private:
    Vec3 size{1};

    ENGINE_FIELDS(BoxCollider, size)
};

/// A cone with its apex at `center` that opens along its object's forward, to a flat base.
class ConeCollider final : public Collider {
public:
    Shape GetShape() const override;

    /// Degrees between the axis and the side.
    float HalfAngle() const { return halfAngle; }
    void SetHalfAngle(float value) { Change(halfAngle, value); }
    /// From the apex to the base.
    float Distance() const { return distance; }
    void SetDistance(float value) { Change(distance, value); }

private:
    float halfAngle = 30;
    float distance = 1;

    ENGINE_FIELDS(ConeCollider, halfAngle, distance)
};

}  // namespace engine
