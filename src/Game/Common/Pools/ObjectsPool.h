#pragma once

#include <optional>
#include <vector>

#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Template.h"
#include "Game/Common/Pools/PoolObject.h"

namespace common {

/// Keeps the released objects of one template for reuse; the one released last is taken first.
class ObjectsPool final : public engine::Object {
public:
    /// No object is made in advance. One that comes back while `maxPoolSize` are stored is destroyed.
    ObjectsPool(engine::Template<PoolObject> objectTemplate, int targetPoolSize, int maxPoolSize);
    ObjectsPool(const ObjectsPool&) = delete;
    ObjectsPool& operator=(const ObjectsPool&) = delete;

    /// An object, placed first and then switched on; an empty link, logged, when there is none to be had.
    engine::Ref<PoolObject> GetObject(std::optional<engine::Vec3> position = {});

    /// Switches the object off and stores it. Throws if it is stored already.
    void ReleaseObject(engine::Ref<PoolObject> poolObject);

    /// The object under which new ones are made.
    void SetDefaultParent(engine::Ref<engine::SceneObject> parent) { _parent = parent; }

    /// How many objects are out and have not come back.
    int TakenCount() const { return _takenCount; }

private:
    engine::Ref<PoolObject> Take();

    engine::Template<PoolObject> _template;
    std::vector<engine::Ref<PoolObject>> _pool;
    engine::Ref<engine::SceneObject> _parent;
    int _maxPoolSize;
    int _takenCount = 0;
};

/// A pool that hands its objects out as `T`.
template <class T>
class UniversalObjectPool {
public:
    void Initialize(const engine::Template<T>& objectTemplate, int targetPoolSize, int maxPoolSize) {
        _objectsPool = std::make_unique<ObjectsPool>(objectTemplate, targetPoolSize, maxPoolSize);
    }

    /// An empty link when the object is no `T` or, logged, when anything fails.
    engine::Ref<T> CreateOrGet() {
        return engine::GuardedOr(nullptr, [this] {
            if (!_objectsPool) {
                throw engine::ArgumentNullError("_objectsPool");
            }
            return _objectsPool->GetObject().template As<T>();
        });
    }

private:
    std::unique_ptr<ObjectsPool> _objectsPool;
};

/// A provider's pools, one for each kind of object, made on first use.
template <class Key>
class KeyedPools {
public:
    KeyedPools(int targetPoolSize, int maxPoolSize)
        : _targetPoolSize(targetPoolSize), _maxPoolSize(maxPoolSize) {}

    /// The pool of that kind, or null while there is none.
    ObjectsPool* Find(const Key& key) const {
        const auto* pool = _pools.Find(key);
        return pool ? pool->get() : nullptr;
    }

    ObjectsPool& Add(const Key& key, engine::Template<PoolObject> objectTemplate,
                     engine::Ref<engine::SceneObject> parent = {}) {
        ObjectsPool& pool =
            *_pools.Add(key, std::make_unique<ObjectsPool>(objectTemplate, _targetPoolSize, _maxPoolSize));
        pool.SetDefaultParent(parent);
        return pool;
    }

    int TakenCount() const {
        int count = 0;
        for (const auto& [key, pool] : _pools) {
            count += pool->TakenCount();
        }
        return count;
    }

private:
    engine::OrderedMap<Key, std::unique_ptr<ObjectsPool>> _pools;
    int _targetPoolSize;
    int _maxPoolSize;
};

}  // namespace common
