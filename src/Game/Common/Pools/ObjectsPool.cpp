/*
 * Lends out objects of one template and takes them back, using the end of the list as a stack.
 * Taking an object pops a stored one or makes a new one, marks it as taken and counts it.
 * Releasing undoes this, then stores or destroys the object.
 */
#include "Game/Common/Pools/ObjectsPool.h"

#include "Engine/Core/Checked.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace common {

ObjectsPool::ObjectsPool(engine::Template<PoolObject> objectTemplate, int targetPoolSize, int maxPoolSize)
    : _template(std::move(objectTemplate)), _maxPoolSize(maxPoolSize) {
    _pool.reserve(std::max(targetPoolSize, 0));
}

engine::Ref<PoolObject> ObjectsPool::GetObject(std::optional<engine::Vec3> position) {
    const engine::Ref<PoolObject> object = Take();
    if (!object) {
        Logger::LogError(this, "PoolObject is null");
        return nullptr;
    }
    // Marked before it is switched on, so hooks that run on activation already see the object as
    // taken.
    object->_isActive = true;
    ++_takenCount;
    if (position) {
        object->GetTransform().SetPosition(*position);
    }
    object->Owner().SetActive(true);
    return object;
}

void ObjectsPool::ReleaseObject(engine::Ref<PoolObject> poolObject) {
    if (engine::Contains(_pool, poolObject)) {
        throw engine::InvalidOperationError("The object has already been released to the pool.");
    }
    // Must come before the switch-off below. Otherwise PoolObject::WhenDisabled would still find
    // the object taken and release it a second time from within this call.
    poolObject->_isActive = false;
    --_takenCount;
    engine::SceneObject& object = poolObject->Owner();
    object.SetActive(false);
    // With a limit of 2 and two objects stored, a third is destroyed. One already doomed is not
    // stored either.
    if (engine::Count(_pool) < _maxPoolSize && !object.IsDoomed()) {
        _pool.push_back(poolObject);
    } else {
        object.Destroy();
    }
}

engine::Ref<PoolObject> ObjectsPool::Take() {
    engine::Ref<PoolObject> object;
    if (!_pool.empty()) {
        object = _pool.back();
        _pool.pop_back();
    } else if (_template) {
        // Made switched off, so that its first hooks run once, as it is handed out, rather than being
        // undone at once.
        object = _template.InstantiateWith({.parent = _parent, .active = false});
        object->SetPool(this);
    }
    return object;
}

}  // namespace common
