/*
 * Keeps the scene running by hooking four phases of the frame loop: first updates, updates, late
 * updates and destruction. A component passed to `BeginUpdates` waits in a queue for its first
 * update and only then joins the two update lists. Delayed destruction likewise goes through
 * queues, which the destruction phase empties until a pass finds nothing due. Clearing the scene
 * skips those queues but ends in the same `DestroyNow`.
 */
#include "Engine/Scene/World.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/FrameLoop.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {

// Depth first: each child is followed by its own descendants before the next sibling. The object
// itself is left out; `CollectSubtree` puts it in front.
void CollectDescendants(const SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& objects) {
    for (const auto& child : object.ChildList()) {
        objects.push_back(child);
        CollectDescendants(*child, objects);
    }
}

}  // namespace

World::World()
    : _updates(&Component::Update, &Component::_updateSlot),
      _lateUpdates(&Component::LateUpdate, &Component::_lateUpdateSlot) {
    FrameLoop::On(Phase::FirstUpdates).Subscribe(this, &World::RunFirstUpdates);
    FrameLoop::On(Phase::Updates).Subscribe(this, [this] { _updates.Run(); });
    FrameLoop::On(Phase::LateUpdates).Subscribe(this, [this] {
        // So that what was made during this frame is set up before it is drawn.
        RunFirstUpdates();
        _lateUpdates.Run();
    });
    FrameLoop::On(Phase::Destruction).Subscribe(this, &World::RunDestruction);
}

Ref<SceneObject> World::Find(std::string_view path) const {
    // For "Canvas/Panel" the slash is at 6, so the root must be named "Canvas" and is asked for
    // "Panel". Without a slash, `substr(0, npos)` compares the whole path.
    const size_t slash = path.find('/');
    const auto* root =
        FindIf(_roots, [&](const auto& each) { return each->Name() == path.substr(0, slash); });
    if (!root) {
        return nullptr;
    }
    return slash == std::string_view::npos ? Ref<SceneObject>(*root) : (*root)->Find(path.substr(slash + 1));
}

size_t World::ObjectCount() const {
    std::vector<std::shared_ptr<SceneObject>> objects;
    for (const auto& root : _roots) {
        CollectSubtree(*root, objects);
    }
    return objects.size();
}

void World::AddScene(const std::vector<std::shared_ptr<SceneObject>>& roots) {
    std::vector<SceneObject*> added;
    // All roots are linked before any activity is refreshed, so the hooks of one root already find
    // the others in the scene.
    for (const auto& root : roots) {
        root->Link(nullptr);
        added.push_back(root.get());
    }
    RefreshActivity(added);
}

void World::ClearScene() {
    DestroyRoots(false);
}

void World::Clear() {
    DestroyRoots(true);
}

void World::TellFocus(bool hasFocus) {
    for (const Ref<Component>& component : FindAll<Component>()) {
        // Asked again at each turn, because the listeners before it may have changed which
        // components are live.
        if (component->IsLive()) {
            Guarded([&] { component->WhenFocusChanged(hasFocus); });
        }
    }
}

void World::TellQuitting() {
    for (const Ref<Component>& component : FindAll<Component>()) {
        if (component->IsLive()) {
            component->RunHook(&Component::WhenQuitting);
        }
    }
}

void World::RefreshActivity(std::span<SceneObject* const> objects) {
    // Gathers from all the objects before running a single hook, and the shared pointers keep
    // these components alive while hooks change the scene.
    std::vector<std::shared_ptr<Component>> affected;
    for (SceneObject* object : objects) {
        object->UpdateActivity(affected);
    }
    Component::RunPendingHooks(affected);
}

void World::CollectSubtree(SceneObject& object, std::vector<std::shared_ptr<SceneObject>>& objects) {
    objects.push_back(Shared(&object));
    CollectDescendants(object, objects);
}

std::vector<Object*> World::FindComponents(SceneObject::Test test, Search search, size_t limit) const {
    std::vector<Object*> found;
    for (const auto& root : _roots) {
        // The limit counts across roots, since they all add to the same `found`: with a limit of
        // 1, the roots after the first match are not searched.
        if (found.size() < limit && (root->IsActive() || search == Search::All)) {
            root->CollectBelow(test, search, limit, found);
        }
    }
    return found;
}

// Reached twice around a first update: the first call only queues the component, and
// `RunFirstUpdates` calls again once the flag is set. After that, a component joins the lists
// directly.
void World::BeginUpdates(Component& component) {
    if (component._hadFirstUpdate) {
        _updates.Add(component);
        _lateUpdates.Add(component);
    } else {
        _awaitingFirstUpdate.emplace_back(component);
    }
}

// Leaves `_awaitingFirstUpdate` alone: `RunFirstUpdates` passes over an entry that is not live,
// and the flag makes a component queued twice run once.
void World::EndUpdates(Component& component) {
    _updates.Remove(component);
    _lateUpdates.Remove(component);
}

void World::RunFirstUpdates() {
    // By index: a first update may enable further components.
    for (size_t i = 0; i < _awaitingFirstUpdate.size(); ++i) {
        Component* component = _awaitingFirstUpdate[i].Get();
        if (component && component->IsLive() && !component->_hadFirstUpdate) {
            // The flag must be set first, or `BeginUpdates` would queue the component again.
            // Joining before the hook lets an `EndUpdates` made during the hook take it out again.
            component->_hadFirstUpdate = true;
            BeginUpdates(*component);
            component->RunHook(&Component::FirstUpdate);
        }
    }
    _awaitingFirstUpdate.clear();
}

void World::DestroyLater(SceneObject& object, float gameSeconds) {
    _doomed.push_back({object, Time::Now() + gameSeconds});
}

void World::RemoveLater(Component& component) {
    _removed.emplace_back(component);
}

void World::RunDestruction() {
    // Hooks may doom further objects, which then go in this frame too.
    for (bool isOver = false; !isOver;) {
        // Takes the queue away whole, so that a hook can queue more removals without disturbing
        // this loop; the next pass picks them up.
        const std::vector<Ref<Component>> removed = std::exchange(_removed, {});
        for (const Ref<Component>& component : removed) {
            if (component) {
                RemoveNow(*component);
            }
        }
        std::vector<SceneObject*> due;
        // Also drops the entries whose object has already gone, whatever their deadline. `due` is
        // filled here and destroyed afterwards, so no hook runs while `_doomed` is being erased
        // from.
        std::erase_if(_doomed, [&](const Doomed& doomed) {
            const bool isDue = doomed.deadline <= Time::Now();
            if (doomed.object && isDue) {
                due.push_back(doomed.object.Get());
            }
            return !doomed.object || isDue;
        });
        DestroyNow(due);
        isOver = removed.empty() && due.empty();
    }
}

void World::DestroyRoots(bool includingKept) {
    // Hooks may make new objects, which belong to the scene that is going.
    for (;;) {
        // A separate list, because destroying a root takes it out of `_roots`.
        std::vector<SceneObject*> going;
        for (const auto& root : _roots) {
            if (includingKept || !root->_isKept) {
                going.push_back(root.get());
            }
        }
        if (going.empty()) {
            return;
        }
        DestroyNow(going);
    }
}

// The order matters: activity hooks run first, then "destroyed" hooks while the objects are still
// linked, then unlinking, and last the marking as destroyed. The shared pointers in `dying` keep
// each object alive to the end, after its parent or the world has let go of it.
void World::DestroyNow(const std::vector<SceneObject*>& objects) {
    for (SceneObject* object : objects) {
        object->_isDoomed = true;
        object->_isDying = true;
    }
    RefreshActivity(objects);

    // Collected only now: a "disabled" hook may have moved a child to safety.
    std::vector<std::shared_ptr<SceneObject>> dying;
    for (SceneObject* object : objects) {
        CollectSubtree(*object, dying);
    }
    for (const auto& object : dying) {
        object->_isDoomed = true;
        object->_isDying = true;
    }
    for (const auto& object : dying) {
        // By index with the size read each time, since a hook may add a component to this object.
        for (size_t c = 0; c < object->_components.size(); ++c) {
            object->_components[c]->RunDestroyedHook();
        }
    }

    // Once more for what the "destroyed" hooks moved in. What they moved out goes too, since its hooks have
    // run; what was there already is on the list once.
    std::vector<std::shared_ptr<SceneObject>> now;
    for (SceneObject* object : objects) {
        CollectSubtree(*object, now);
    }
    for (auto& object : now) {
        if (!object->_isDying) {
            dying.push_back(std::move(object));
        }
    }
    for (const auto& object : dying) {
        const Ref<SceneObject> parent = object->_parent;
        // Only the top of a doomed subtree is cut off. If B goes and its parent A stays, B is
        // unlinked and A is notified, while B's child C remains attached to B.
        if (!parent || !parent->IsDoomed()) {
            object->Unlink();
            if (parent) {
                parent->Notify(&Component::WhenChildrenChanged);
            }
        }
    }
    for (const auto& object : dying) {
        for (const auto& component : object->_components) {
            // Reaches the components of objects that were moved in late, which the first round of
            // hooks did not cover.
            component->RunDestroyedHook();
            component->MarkDestroyed();
        }
        object->EndLinks();
    }
}

void World::RemoveNow(Component& component) {
    // Keeps the component alive after its owner's list drops it, as the lines below still use it.
    const auto kept = Shared(&component);
    component._isRemoved = true;
    component.StopAllRoutines();
    component.UpdateLiveness();
    component.RunDestroyedHook();
    // The hooks above ran with the owner still set. It is notified only after the component has
    // left its list, and the component's own links are cleared last.
    SceneObject& owner = component.Owner();
    RemoveFirst(owner._components, kept);
    if (owner.IsActive()) {
        owner.Notify(&Component::WhenComponentsChanged);
    }
    component._owner = nullptr;
    component._transform = nullptr;
    component.MarkDestroyed();
}

}  // namespace engine
