#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"

namespace engine {

class Component;
class SceneObject;

/// Where a scene object is: relative to its parent ("local") and in the world.
class Transform : public Object {
public:
    Transform() = default;
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return *_owner; }

    Vec3 LocalPosition() const { return _local.position; }
    Quat LocalRotation() const { return _local.rotation; }
    Vec3 LocalEuler() const { return ToEuler(_local.rotation); }
    Vec3 LocalScale() const { return _local.scale; }
    virtual void SetLocalPosition(Vec3 position);
    void SetLocalX(float x) { SetLocalPosition({x, _local.position.y, _local.position.z}); }
    void SetLocalY(float y) { SetLocalPosition({_local.position.x, y, _local.position.z}); }
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

    Vec3 Position() const { return World().position; }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales down to here, axis by axis; there is no skew.
    Vec3 Scale() const { return World().scale; }
    Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void Translate(Vec3 worldOffset) { SetPosition(Position() + worldOffset); }

    /// Turns to face that way; a zero direction changes nothing.
    void LookAlong(Vec3 direction) { SetRotation(LookRotation(direction, Rotation())); }
    void LookAt(Vec3 point) { LookAlong(point - Position()); }

    Vec3 ToWorld(Vec3 localPoint) const;
    /// Along an axis of scale 0 the result is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    /// Has `watcher`, a component of this object, told through `WhenMoved`.
    void WatchMoves(Component& watcher);

protected:
    /// Lets a transform whose place depends on its parent's size work it out again.
    virtual void ParentChanged() {}

private:
    friend class SceneObject;

    struct Pose {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};

        Vec3 ToWorld(Vec3 localPoint) const { return position + rotation * (scale * localPoint); }
    };

    const Pose& World() const {
        if (_isStale) {
            Recompute();
        }
        return _world;
    }

    void Recompute() const;
    void Invalidate() {
        if (!_isStale) {
            InvalidateFresh();
        }
    }
    void InvalidateFresh();
    void MarkStale();
    void SetWorld(const Pose& pose);
    void LinkTo(Transform* parent);
    void LinkBefore(Transform* next);
    void Unlink();
    void MoveAmongSiblings(int index);
    void EndLinks();
    void NoteFreshChild(const Transform& child) const;
    void NumberChildren();

    // The transform is laid out by cache lines. The first, after the object's own fields, holds what is
    // rarely read: the watchers, the owner and the way into the children.
    // Made with the first watcher: most transforms have none.
    std::unique_ptr<std::vector<Ref<Component>>> _watchers;
    Ref<SceneObject> _owner;
    // These links and `_parent` mirror the objects' tree, so that a move reaches the descendants without
    // visiting their objects. A child is linked while its object is its parent's child, in the order of the
    // object's children, and the links end with either object, so no pointer outlives its target.
    Transform* _firstChild = nullptr;

    // The second holds what a write of the local pose and a move's visit need, so that a write to a stale
    // transform, like an animation's to a piece that nothing has read, and the visit of a fresh child touch
    // nothing else.
    alignas(64) Pose _local;
    mutable bool _isStale = true;  // when set, it is set on all descendants too
    bool _isWatched = false;       // spares a move the look at `_watchers`
    bool _isLinked = false;        // among the parent's children; the links say where
    // The linked children whose world pose is fresh. A move visits the children in their order from
    // `_freshFrom` on, only until it has found them all, as the rest are stale already.
    mutable int _freshChildren = 0;
    // A linked child or null, with only stale children before it: the first child may be one that nothing
    // reads, like a shape that only drawing places.
    mutable Transform* _freshFrom = nullptr;
    Transform* _nextSibling = nullptr;  // null for the last child

    // The third holds the world pose, and what working it out reads besides: the parent, this transform's
    // number among its siblings, and the number of `_freshFrom`, so that a child that turns fresh can tell
    // whether it comes first.
    alignas(64) mutable Pose _world;
    Transform* _parent = nullptr;
    std::uint32_t _number = 0;  // grows along the siblings, with gaps where some have left
    mutable std::uint32_t _freshFromNumber = 0;
    // The last child for the first, so that a new last child is linked at once; null while unlinked.
    Transform* _previousSibling = nullptr;
};

static_assert(sizeof(Transform) == 3 * 64, "a transform's fields are laid out by cache lines");

}  // namespace engine
