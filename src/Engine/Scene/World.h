#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Engine/Core/Registry.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/UpdateList.h"

namespace engine {

/// Owns the scene objects, runs their per-frame hooks and carries out their destruction.
class World final : public Object {
public:
    World();

    /// The objects at the top of the scene, kept ones included.
    const std::vector<std::shared_ptr<SceneObject>>& Roots() const { return _roots; }

    /// The object at a path of names from the top, like "Canvas/Panel", or an empty link.
    Ref<SceneObject> Find(std::string_view path) const;

    /// Every component that is a `T`, in tree order. This walks the whole scene.
    template <class T>
    std::vector<Ref<T>> FindAll(Search search = Search::Active) const {
        return SceneObject::As<T>(FindComponents(&SceneObject::Is<T>, search, SIZE_MAX));
    }

    template <class T>
    Ref<T> FindFirst(Search search = Search::Active) const {
        const std::vector<Object*> found = FindComponents(&SceneObject::Is<T>, search, 1);
        return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
    }

    size_t ObjectCount() const;

    /// Brings built objects into the scene together: all "created" hooks run before any "enabled".
    void AddScene(const std::vector<std::shared_ptr<SceneObject>>& roots);
    /// Destroys everything but the kept objects at once. Not from a hook or a routine.
    void ClearScene();
    /// The same, with the kept objects.
    void Clear();

    void TellFocus(bool hasFocus);
    void TellQuitting();

private:
    friend class Component;
    friend class SceneObject;

    struct Doomed {
        Ref<SceneObject> object;
        double deadline;
    };

    static void RefreshActivity(std::span<SceneObject* const> objects);
    static void CollectSubtree(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& objects);

    std::vector<Object*> FindComponents(SceneObject::Test test, Search search, size_t limit) const;
    void BeginUpdates(Component& component);
    void EndUpdates(Component& component);
    void RunFirstUpdates();
    void DestroyLater(SceneObject& object, float gameSeconds);
    void RemoveLater(Component& component);
    void RunDestruction();
    void DestroyRoots(bool includingKept);
    void DestroyNow(const std::vector<SceneObject*>& objects);
    void RemoveNow(Component& component);

    std::vector<std::shared_ptr<SceneObject>> _roots;
    std::vector<Ref<Component>> _awaitingFirstUpdate;
    UpdateList<> _updates;
    UpdateList<> _lateUpdates;
    std::vector<Doomed> _doomed;
    std::vector<Ref<Component>> _removed;
};

/// The first active component of the scene that is a `T`, or an empty link. Keep the result: this is a
/// search.
template <class T>
Ref<T> FindInScene(Search search = Search::Active) {
    return Single<World>().FindFirst<T>(search);
}

template <class T>
std::vector<Ref<T>> FindAllInScene(Search search = Search::Active) {
    return Single<World>().FindAll<T>(search);
}

}  // namespace engine
