/*
 * Keeps the scene's tree and passes its changes on to the components. Moves go through
 * `SetParent`, which unlinks, links, brings the activity up to date and only then tells the
 * components and both parents. `UpdateActivity` finds the objects of a subtree that changed and
 * gathers their components, without running the enabling hooks itself. Parents own their children
 * through `_children`, and the world's roots own the objects at the top. `Destroy` only marks and
 * queues an object, and `EndLinks` later cuts what still points to it.
 */
#include "Engine/Scene/SceneObject.h"

#include <algorithm>
#include <ranges>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Registry.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/Layers.h"
#include "Engine/Scene/World.h"

namespace engine {

ENGINE_REGISTER(SceneObject, &SceneObject::SetActive, &SceneObject::Destroy)

SceneObject::SceneObject(MadeByMake /*key*/, std::string name, bool hasRect)
    : _name(std::move(name)),
      _hasRect(hasRect),
      _transform(hasRect ? std::make_shared<RectTransform>() : std::make_shared<Transform>()) {
    _transform->_owner = this;
}

SceneObject::~SceneObject() {
    // An object may go without its end, like a template's prototype; its components may outlive it.
    ForgetTransform();
}

std::shared_ptr<SceneObject> SceneObject::Make(std::string name, bool hasRect) {
    // With its count in one allocation.
    return std::make_shared<SceneObject>(MadeByMake(), std::move(name), hasRect);
}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    const auto object = Make(std::move(name), false);
    // The object is not at the top yet, so `SetParent` links it even when `parent` is empty; only
    // once linked can it be active.
    object->SetParent(parent);
    return object;
}

Ref<SceneObject> SceneObject::CreateRect(std::string name, Ref<SceneObject> parent) {
    const auto object = Make(std::move(name), true);
    object->SetParent(parent);
    return object;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetLayer(int layer) {
    // Keeps the shifts by a layer in `LayerMask` within its 32 bits.
    if (layer < 0 || layer >= Layers::Max) {
        throw ArgumentOutOfRangeError("layer");
    }
    _layer = layer;
}

RectTransform& SceneObject::GetRect() const {
    if (!_hasRect) {
        throw InvalidCastError("'" + Path() + "' has no rectangle.");
    }
    return static_cast<RectTransform&>(*_transform);
}

void SceneObject::SetActive(bool active) {
    if (active != _isActiveSelf) {
        _isActiveSelf = active;
        SceneObject* const self = this;
        World::RefreshActivity({&self, 1});
        NotifyParent();
    }
}

void SceneObject::Destroy() {
    // A second call does nothing. `DestroyAfter` does not set the flag, so waiting out a delay
    // does not make an object doomed.
    if (!_isDoomed) {
        _isDoomed = true;
        DestroyAfter(0);
    }
}

void SceneObject::DestroyAfter(float gameSeconds) {
    Single<World>().DestroyLater(*this, gameSeconds);
}

void SceneObject::DestroyChildren() {
    for (const auto& child : _children) {
        child->Destroy();
    }
}

bool SceneObject::IsDoomed() const {
    // Walks up, so marking one object dooms its subtree without touching it.
    return _isDoomed || (_parent && _parent->IsDoomed());
}

void SceneObject::KeepAcrossScenes() {
    if (_parent) {
        SetParent(nullptr, Keep::World);
    }
    // Set last, because `Unlink` inside `SetParent` clears it.
    _isKept = true;
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent && parent->IsWithin(*this)) {
        throw InvalidOperationError("'" + Path() + "' cannot become its own descendant.");
    }
    // The same parent changes nothing, not even the order among siblings. Without a parent,
    // `_isAtTop` tells an object in the roots from one not yet linked.
    if (parent ? parent == _parent : _isAtTop) {
        return;
    }
    // Keeps the object alive while it is in no list, between `Unlink` and `Link`.
    const auto self = Shared(this);
    // Read before the old parent is gone, since the pose depends on it.
    const Transform::Pose pose = _transform->World();
    const Ref<SceneObject> oldParent = _parent;
    Unlink();
    Link(parent);
    if (keep == Keep::World) {
        _transform->SetWorld(pose);
    }
    SceneObject* const moved = this;
    // Comes before the notices below, since those reach only live components.
    World::RefreshActivity({&moved, 1});
    Notify(&Component::WhenParentChanged);
    if (oldParent) {
        oldParent->Notify(&Component::WhenChildrenChanged);
    }
    NotifyParent();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<SceneObject> SceneObject::Child(int index) const {
    return At(_children, index);
}

Ref<SceneObject> SceneObject::Find(std::string_view path) const {
    const size_t slash = path.find('/');
    // Each name is sought among direct children only, and the first match is followed, switched
    // off or not.
    const auto* child =
        FindIf(_children, [&](const auto& each) { return each->_name == path.substr(0, slash); });
    if (!child) {
        return nullptr;
    }
    return slash == std::string_view::npos ? Ref<SceneObject>(*child)
                                           : (*child)->Find(path.substr(slash + 1));
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = Siblings();
    return static_cast<int>(std::ranges::find(siblings, this, &std::shared_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = Siblings();
    const auto self = Shared(this);
    if (RemoveFirst(siblings, self)) {
        // The index counts without the object itself: moving A of [A, B, C] to 1 gives [B, A, C].
        const int place = Clamp(index, 0, Count(siblings));
        siblings.insert(siblings.begin() + place, self);
        _transform->MoveAmongSiblings(place);
        NotifyParent();
    }
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    component->_owner = this;
    // Tested because a link to a destroyed object reads null; `GetTransform` must then go on
    // throwing.
    component->_transform = component->_owner ? _transform.get() : nullptr;
    // In the list before its hooks run, so that they can find it through `Get`.
    _components.push_back(component);
    Component::RunPendingHooks({&component, 1});
    // An object that is being built is not active yet, and tells nobody.
    if (_isActive) {
        Notify(&Component::WhenComponentsChanged);
    }
}

Object* SceneObject::FindOwn(Test test) const {
    const auto* found = FindIf(_components, [test](const auto& component) { return test(*component); });
    return found ? found->get() : nullptr;
}

std::vector<Object*> SceneObject::FindAllOwn(Test test) const {
    std::vector<Object*> found;
    for (const auto& component : _components) {
        if (test(*component)) {
            found.push_back(component.get());
        }
    }
    return found;
}

Object* SceneObject::FindAbove(Test test) const {
    Object* own = FindOwn(test);
    return own || !_parent ? own : _parent->FindAbove(test);
}

std::vector<Object*> SceneObject::FindBelow(Test test, Search search, size_t limit) const {
    std::vector<Object*> found;
    CollectBelow(test, search, limit, found);
    return found;
}

void SceneObject::CollectBelow(Test test, Search search, size_t limit, std::vector<Object*>& found) const {
    std::ranges::copy(FindAllOwn(test), std::back_inserter(found));
    for (const auto& child : _children) {
        // The limit is tested only before a child is entered, so one object's matches may exceed
        // it. A switched-off child hides its whole subtree, but the object where the search began
        // is not tested.
        if (found.size() < limit && (child->_isActiveSelf || search == Search::All)) {
            child->CollectBelow(test, search, limit, found);
        }
    }
}

std::vector<std::shared_ptr<SceneObject>>& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Single<World>()._roots;
}

void SceneObject::Link(const Ref<SceneObject>& parent) {
    // Set before `Siblings` is called, which chooses the list by it.
    _parent = parent;
    _isAtTop = !parent;
    Siblings().push_back(Shared(this));
    _transform->LinkTo(parent ? parent->_transform.get() : nullptr);
    _transform->Invalidate();
    _transform->ParentChanged();
}

void SceneObject::Unlink() {
    if (_parent || _isAtTop) {
        // Sought from the end: a pooled object leaves its pool's container soon after it came, while many
        // others wait there before it.
        auto& siblings = Siblings();
        const auto self =
            std::ranges::find(siblings | std::views::reverse, this, &std::shared_ptr<SceneObject>::get);
        if (self != siblings.rend()) {
            // The `base` of a reverse iterator is one past its element, hence the step by `next`.
            siblings.erase(std::next(self).base());
        }
    }
    _transform->Unlink();
    _parent = nullptr;
    _isAtTop = false;
    _isKept = false;
}

void SceneObject::UpdateActivity(std::vector<std::shared_ptr<Component>>& affected) {
    // Unlinked objects count as inactive, so one still being built runs no hooks.
    const bool active = _isActiveSelf && !_isDying && (_parent ? _parent->_isActive : _isAtTop);
    // A child depends on this flag and its own state, so nothing below needs a visit either.
    if (active == _isActive) {
        return;
    }
    _isActive = active;
    if (affected.empty()) {
        // Room for the whole subtree at once, rather than regrowing the list as a view's parts come.
        affected.reserve(ComponentsWithin());
    }
    for (const auto& component : _components) {
        if (!active) {
            component->StopAllRoutines();
        }
        // Only gathered, as a hook run here could change the lists being walked. Parents come
        // before their children.
        affected.push_back(component);
    }
    for (const auto& child : _children) {
        child->UpdateActivity(affected);
    }
}

size_t SceneObject::ComponentsWithin() const {
    size_t count = _components.size();
    for (const auto& child : _children) {
        count += child->ComponentsWithin();
    }
    return count;
}

void SceneObject::Notify(void (Component::*hook)()) {
    // By index: a hook may add a component.
    for (size_t i = 0; i < _components.size(); ++i) {
        // Asked anew each time, as an earlier hook may have switched this one off.
        if (_components[i]->IsLive()) {
            _components[i]->RunHook(hook);
        }
    }
}

void SceneObject::NotifyParent() {
    if (_parent) {
        _parent->Notify(&Component::WhenChildrenChanged);
    }
}

void SceneObject::RectChanged() {
    // Children go first, so that this object's own hook finds them in place.
    for (size_t i = 0; i < _children.size(); ++i) {
        _children[i]->_transform->ParentChanged();
    }
    Notify(&Component::WhenRectChanged);
    NotifyParent();
}

void SceneObject::EndLinks() {
    ForgetTransform();
    _transform->MarkDestroyed();
    MarkDestroyed();
}

void SceneObject::ForgetTransform() {
    for (const auto& component : _components) {
        // This is a bare pointer, and a component may outlive the transform; once it is null,
        // `GetTransform` goes through `Owner`.
        component->_transform = nullptr;
    }
    _transform->EndLinks();
}

}  // namespace engine
