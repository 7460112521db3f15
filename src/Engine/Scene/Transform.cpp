#include "Engine/Scene/Transform.h"

#include <limits>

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
    return World().ToWorld(localPoint);
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
    const Pose& world = World();
    return Unscale(glm::conjugate(world.rotation) * (worldPoint - world.position), world.scale);
}

void Transform::WatchMoves(Component& watcher) {
    if (!_watchers) {
        _watchers = std::make_unique<std::vector<Ref<Component>>>();
        _isWatched = true;
    }
    if (!Contains(*_watchers, &watcher)) {
        _watchers->emplace_back(watcher);
    }
}

void Transform::Recompute() const {
    if (const Transform* parent = _parent) {
        const Pose& above = parent->World();
        if (_isLinked) {
            parent->NoteFreshChild(*this);
        }
        _world.position = above.ToWorld(_local.position);
        _world.rotation = above.rotation * _local.rotation;
        _world.scale = above.scale * _local.scale;
    } else {
        _world = _local;
    }
    _isStale = false;
}

// Counts in a child that has just turned fresh or come fresh, and moves `_freshFrom` to it if it is first.
void Transform::NoteFreshChild(const Transform& child) const {
    if (_freshChildren++ == 0 || child._number < _freshFromNumber) {
        // Only the reading of a world pose is const, and only a cache that it fills.
        _freshFrom = const_cast<Transform*>(&child);
        _freshFromNumber = child._number;
    }
}

void Transform::InvalidateFresh() {
    if (_isLinked) {
        --_parent->_freshChildren;  // `_freshFrom` may stay on it: nothing before it has turned fresh
    }
    MarkStale();
}

// Marks this fresh transform and its fresh descendants stale, once the parent has counted it off.
void Transform::MarkStale() {
    _isStale = true;
    for (Transform* child = _freshFrom; _freshChildren > 0 && child; child = child->_nextSibling) {
        if (!child->_isStale) {
            --_freshChildren;
            child->MarkStale();
        }
    }
    if (_isWatched) {
        for (const Ref<Component>& watcher : *_watchers) {
            if (watcher && watcher->IsLive()) {
                watcher->WhenMoved();
            }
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
        LinkBefore(nullptr);
    }
}

// Links this transform among its parent's children before `next`, or as the last for null.
void Transform::LinkBefore(Transform* next) {
    Transform& parent = *_parent;
    Transform*& first = parent._firstChild;
    bool isNumbered = true;
    _isLinked = true;
    _nextSibling = next;
    if (!first) {
        first = this;
        _previousSibling = this;
        _number = 0;
    } else if (!next) {
        _previousSibling = first->_previousSibling;
        _previousSibling->_nextSibling = this;
        first->_previousSibling = this;
        isNumbered = _previousSibling->_number < std::numeric_limits<std::uint32_t>::max();
        _number = _previousSibling->_number + 1;
    } else {
        _previousSibling = next->_previousSibling;
        next->_previousSibling = this;
        if (next == first) {
            first = this;
        } else {
            _previousSibling->_nextSibling = this;
        }
        isNumbered = false;
    }
    if (!isNumbered) {
        parent.NumberChildren();
    }
    if (!_isStale) {
        parent.NoteFreshChild(*this);
    }
}

// Numbers the children anew in their order, as one has come between two or the numbers ran out.
void Transform::NumberChildren() {
    std::uint32_t number = 0;
    for (Transform* child = _firstChild; child; child = child->_nextSibling) {
        child->_number = number++;
    }
    if (_freshFrom) {
        _freshFromNumber = _freshFrom->_number;
    }
}

// Leaves `_parent` set: a dying object still places itself by its old parent until its end.
void Transform::Unlink() {
    if (!_isLinked) {
        return;
    }
    _isLinked = false;
    Transform& parent = *_parent;
    if (!_isStale) {
        --parent._freshChildren;
    }
    if (parent._freshFrom == this) {
        // No child before this one is fresh, so none before the next is either.
        parent._freshFrom = _nextSibling;
        parent._freshFromNumber = _nextSibling ? _nextSibling->_number : 0;
    }
    Transform*& first = parent._firstChild;
    if (this == first) {
        first = _nextSibling;
    } else {
        _previousSibling->_nextSibling = _nextSibling;
    }
    if (first) {
        (_nextSibling ? _nextSibling : first)->_previousSibling = _previousSibling;
    }
    _nextSibling = nullptr;
    _previousSibling = nullptr;
}

void Transform::MoveAmongSiblings(int index) {
    if (!_isLinked) {
        return;
    }
    Unlink();
    Transform* next = _parent->_firstChild;
    for (int i = 0; i < index && next; ++i) {
        next = next->_nextSibling;
    }
    LinkBefore(next);
}

void Transform::EndLinks() {
    Unlink();
    _parent = nullptr;
    for (Transform* child = _firstChild; child;) {
        Transform* next = child->_nextSibling;
        child->_parent = nullptr;
        child->_isLinked = false;
        child->_nextSibling = nullptr;
        child->_previousSibling = nullptr;
        child = next;
    }
    _firstChild = nullptr;
    _freshChildren = 0;
    _freshFrom = nullptr;
}

}  // namespace engine
