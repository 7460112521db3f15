#pragma once

#include "Engine/Scene/Component.h"

namespace common {

class ObjectsPool;

/// The base of every pooled scene object. It goes back to its pool when it is switched off in any way.
class PoolObject : public engine::Component {
public:
    /// Called by the pool that made the object.
    void SetPool(engine::Ref<ObjectsPool> pool);

    /// Does nothing unless the object is taken. An object that cannot return is destroyed.
    void ReturnToPool();

    /// True from the moment it is taken from its pool until it returns.
    bool IsTaken() const { return _isActive; }

protected:
    /// What to do when switched off while taken.
    virtual void WillDisable() { ReturnToPool(); }

    /// Takes the place of `WhenDisabled`.
    virtual void WhenSwitchedOff() {}

private:
    friend class ObjectsPool;

    void WhenDisabled() final;

    engine::Ref<ObjectsPool> _pool;
    bool _isActive = false;
};

/// A pooled interface element, which may be hidden with its screen without going back.
class UIPoolObject : public PoolObject {
public:
    bool autoReturnToPoolWhenDisable = true;

protected:
    void WillDisable() override;

    ENGINE_FIELDS(UIPoolObject, autoReturnToPoolWhenDisable)
};

/// A pooled object that is put under other objects while in use, and knows its way home.
class DefaultParentPoolObject : public PoolObject {
public:
    void SetDefaultParent(engine::Ref<engine::SceneObject> parent) { _parent = parent; }

    /// Keeps the local placement.
    void ReturnToPoolContainer() { Owner().SetParent(_parent); }

private:
    engine::Ref<engine::SceneObject> _parent;
};

}  // namespace common
