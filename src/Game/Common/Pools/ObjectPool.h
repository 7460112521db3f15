/*
 * Serves components from a list of links by scanning it from the front on each request. A caller
 * gives an object back simply by switching it off, so there is no release call for a single object
 * and no count of those in use.
 */
#pragma once

#include <vector>

#include "Engine/Scene/Template.h"

namespace common {

/// A plain pool of components that need not know of it: whichever is switched off is free.
template <class T>
class ObjectPool {
public:
    ObjectPool(engine::Template<T> objectTemplate, engine::Ref<engine::SceneObject> root, int poolSize)
        : _template(std::move(objectTemplate)), _root(root) {
        _pool.reserve(std::max(poolSize, 0));
    }

    engine::Ref<T> Get() {
        for (engine::Ref<T>& entry : _pool) {
            // An empty link is refilled in place, so its slot is used again and the list does not
            // grow.
            if (!entry) {
                return entry = Make();
            }
            if (!entry->Owner().IsActiveSelf()) {
                entry->Owner().SetActive(true);
                return entry;
            }
        }
        // Reached when no slot was empty or switched off. The pool size only reserves memory and
        // sets no limit on the number of objects.
        return _pool.emplace_back(Make());
    }

    void ReleaseAll() {
        for (const engine::Ref<T>& entry : _pool) {
            if (entry) {
                entry->Owner().SetActive(false);
            }
        }
    }

private:
    engine::Ref<T> Make() const {
        const engine::Ref<T> made = _template.InstantiateWith({.parent = _root, .active = true});
        made->GetTransform().SetLocalPosition({});
        made->GetTransform().SetLocalRotation({});
        made->GetTransform().SetLocalScale(1);
        return made;
    }

    engine::Template<T> _template;
    engine::Ref<engine::SceneObject> _root;
    std::vector<engine::Ref<T>> _pool;
};

}  // namespace common
