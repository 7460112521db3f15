#pragma once

#include <vector>

namespace engine {

class Component;

/// The components that get one per-frame hook, in the order they were enabled. It may change while it runs.
class UpdateList {
public:
    UpdateList(void (Component::*hook)(), int Component::* slot) : _hook(hook), _slot(slot) {}

    void Add(Component& component);
    void Remove(Component& component);
    /// For a component that does not override the hook.
    void RemoveForGood(Component& component);

    void Run();

private:
    static constexpr int Unlisted = -1;
    static constexpr int NeverListed = -2;

    void (Component::*_hook)();
    int Component::* _slot;               // where a component keeps its index in this list
    std::vector<Component*> _components;  // null where one has left; a component leaves before it is freed
};

}  // namespace engine
