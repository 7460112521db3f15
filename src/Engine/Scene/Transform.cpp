#include "Engine/Scene/Transform.h"

#include "Engine/Core/Checked.h"
#include "Engine/Scene/Component.h"

namespace engine {
namespace {

Vec3 Unscale(Vec3 value, Vec3 scale) {
    for (int axis = 0; axis < 3; ++axis) {
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    }
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (position != _local.position) {
        _local.position = position;
        Invalidate();
    }
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation != _local.rotation) {
        _local.rotation = rotation;
        Invalidate();
    }
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale != _local.scale) {
        _local.scale = scale;
        Invalidate();
    }
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(_parent ? _parent->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(_parent ? glm::conjugate(_parent->Rotation()) * rotation : rotation);
}

Vec3 Transform::ToWorld(Vec3 localPoint) const {
    const Pose& world = World();
    return world.position + world.rotation * (world.scale * localPoint);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Pose& world = World();
    return Unscale(glm::conjugate(world.rotation) * (worldPoint - world.position), world.scale);
}

void Transform::WatchMoves(Component& watcher) {
    if (!Contains(_watchers, &watcher)) {
        _watchers.emplace_back(watcher);
    }
}

void Transform::Recompute() const {
    if (const Transform* parent = _parent) {
        _world.position = parent->ToWorld(_local.position);
        _world.rotation = parent->_world.rotation * _local.rotation;
        _world.scale = parent->_world.scale * _local.scale;
    } else {
        _world = _local;
    }
    _isStale = false;
}

void Transform::Invalidate() {
    if (_isStale) {
        return;
    }
    _isStale = true;
    for (Transform* child : _children) {
        child->Invalidate();
    }
    for (const Ref<Component>& watcher : _watchers) {
        if (watcher && watcher->IsLive()) {
            watcher->WhenMoved();
        }
    }
}

void Transform::SetWorld(const Pose& pose) {
    SetPosition(pose.position);
    SetRotation(pose.rotation);
    SetLocalScale(_parent ? Unscale(pose.scale, _parent->Scale()) : pose.scale);
}

void Transform::LinkTo(Transform* parent) {
    _parent = parent;
    if (parent) {
        parent->_children.push_back(this);
    }
}

// Leaves `_parent` set: a dying object still places itself by its old parent until its end.
void Transform::Unlink() {
    if (_parent) {
        RemoveFirst(_parent->_children, this);
    }
}

void Transform::MoveAmongSiblings(int index) {
    if (_parent && RemoveFirst(_parent->_children, this)) {
        _parent->_children.insert(_parent->_children.begin() + index, this);
    }
}

void Transform::EndLinks() {
    Unlink();
    _parent = nullptr;
    for (Transform* child : _children) {
        child->_parent = nullptr;
    }
    _children.clear();
}

}  // namespace engine
