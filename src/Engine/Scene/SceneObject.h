#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Scene/RectTransform.h"

namespace engine {

class Component;

/// What stays the same when an object gets another parent.
enum class Keep { Local, World };

/// Whether a search also looks at objects that are switched off.
enum class Search { Active, All };

/// A node of the scene's tree: a name, a transform, components and children.
class SceneObject final : public Object {
    /// Keeps the constructor to `Make`, which `std::make_shared` can reach only through a public one.
    struct MadeByMake {
        explicit MadeByMake() = default;
    };

public:
    SceneObject(MadeByMake, std::string name, bool hasRect);

    /// A new, empty, active object, at the top of the scene without a parent.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});
    /// The same with a `RectTransform`.
    static Ref<SceneObject> CreateRect(std::string name, Ref<SceneObject> parent = {});

    ~SceneObject() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top down to here, joined by "/".
    std::string Path() const;

    const std::string& Tag() const { return _tag; }
    void SetTag(std::string tag) { _tag = std::move(tag); }
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    Transform& GetTransform() const { return *_transform; }
    bool HasRect() const { return _hasRect; }
    /// Throws unless the object is an interface element.
    RectTransform& GetRect() const;

    /// The object's own switch.
    bool IsActiveSelf() const { return _isActiveSelf; }
    /// True when the object and all its ancestors are switched on.
    bool IsActive() const { return _isActive; }
    /// Cascades at once: the hooks of the whole subtree have run when this returns.
    void SetActive(bool active);

    /// Destroys the object and its subtree at the end of this frame.
    void Destroy();
    void DestroyAfter(float gameSeconds);
    void DestroyChildren();
    /// True from `Destroy` on, also for the subtree.
    bool IsDoomed() const;

    /// Lets the object outlive scene loads. It moves to the top of the scene.
    void KeepAcrossScenes();

    const Ref<SceneObject>& Parent() const { return _parent; }
    /// Takes effect at once; the object becomes the last child.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::Local);
    /// True for `ancestor` itself too.
    bool IsWithin(const SceneObject& ancestor) const;

    int ChildCount() const { return static_cast<int>(_children.size()); }
    Ref<SceneObject> Child(int index) const;
    /// A copy, so the tree may change while it is walked.
    std::vector<Ref<SceneObject>> Children() const { return {_children.begin(), _children.end()}; }
    /// The descendant at a path of names like "Panel/Title", or an empty link.
    Ref<SceneObject> Find(std::string_view path) const;
    int SiblingIndex() const;
    /// An index beyond the end makes it the last.
    void SetSiblingIndex(int index);

    /// The lists themselves, for the engine's walks that change nothing.
    const std::vector<std::shared_ptr<SceneObject>>& ChildList() const { return _children; }
    const std::vector<std::shared_ptr<Component>>& ComponentList() const { return _components; }

    /// Adds a component; on an active object its first hooks run before this returns.
    template <class T, class... Args>
    Ref<T> Add(Args&&... args) {
        const auto component = std::make_shared<T>(std::forward<Args>(args)...);
        Attach(component);
        return component;
    }
    void Attach(std::shared_ptr<Component> component);

    /// The first component that is a `T`, be that a base class or an interface; or an empty link.
    template <class T>
    Ref<T> Get() const {
        return dynamic_cast<T*>(FindOwn(&Is<T>));
    }

    template <class T>
    std::vector<Ref<T>> GetAll() const {
        return As<T>(FindAllOwn(&Is<T>));
    }

    /// Looks at this object, then at its ancestors.
    template <class T>
    Ref<T> GetInParents() const {
        return dynamic_cast<T*>(FindAbove(&Is<T>));
    }

    /// Looks at this object, then at its descendants, depth first.
    template <class T>
    Ref<T> GetInChildren(Search search = Search::Active) const {
        const std::vector<Ref<T>> found = As<T>(FindBelow(&Is<T>, search, 1));
        return found.empty() ? nullptr : found.front();
    }

    template <class T>
    std::vector<Ref<T>> GetAllInChildren(Search search = Search::Active) const {
        return As<T>(FindBelow(&Is<T>, search, SIZE_MAX));
    }

    /// Calls `visit` with every component that the searches above would look at, in their order. Builds no
    /// list, so `visit` must not change the tree below this object.
    template <class Visit>
    void ForEachComponentBelow(Search search, Visit&& visit) const {
        for (const auto& component : _components) {
            visit(*component);
        }
        for (const auto& child : _children) {
            if (child->_isActiveSelf || search == Search::All) {
                child->ForEachComponentBelow(search, visit);
            }
        }
    }

private:
    friend class Blueprint;
    friend class Component;
    friend class RectTransform;
    friend class World;

    using Test = bool (*)(const Object&);

    template <class T>
    static bool Is(const Object& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    template <class T>
    static std::vector<Ref<T>> As(const std::vector<Object*>& objects) {
        std::vector<Ref<T>> links;
        for (Object* object : objects) {
            links.emplace_back(dynamic_cast<T*>(object));
        }
        return links;
    }

    /// Makes an object that is in no scene yet, and so runs no hooks.
    static std::shared_ptr<SceneObject> Make(std::string name, bool hasRect);

    Object* FindOwn(Test test) const;
    std::vector<Object*> FindAllOwn(Test test) const;
    Object* FindAbove(Test test) const;
    std::vector<Object*> FindBelow(Test test, Search search, size_t limit) const;
    void CollectBelow(Test test, Search search, size_t limit, std::vector<Object*>& found) const;

    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;
    void Link(const Ref<SceneObject>& parent);
    void Unlink();
    void UpdateActivity(std::vector<std::shared_ptr<Component>>& affected);
    size_t ComponentsWithin() const;  // its own and its descendants'
    void Notify(void (Component::*hook)());
    void NotifyParent();
    void RectChanged();
    void EndLinks();
    void ForgetTransform();

    std::string _name;
    std::string _tag;
    int _layer = 0;
    bool _hasRect;
    bool _isActiveSelf = true;
    bool _isActive = false;
    bool _isAtTop = false;
    bool _isKept = false;
    bool _isDoomed = false;
    bool _isDying = false;  // its destruction is under way
    std::shared_ptr<Transform> _transform;
    Ref<SceneObject> _parent;
    std::vector<std::shared_ptr<SceneObject>> _children;
    std::vector<std::shared_ptr<Component>> _components;
};

}  // namespace engine
