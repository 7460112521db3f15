/*
 * Runs one hook over the listed components in order; each holds its own index, so removal needs no
 * search.
 */
#include "Engine/Scene/UpdateList.h"

#include "Engine/Scene/Component.h"

namespace engine {

void UpdateList::Add(Component& component) {
    if (component.*_slot == Unlisted) {
        component.*_slot = static_cast<int>(_components.size());
        _components.push_back(&component);
    }
}

void UpdateList::Remove(Component& component) {
    if (component.*_slot >= 0) {
        // Left as a gap, since erasing would shift the others' indexes, even during a Run.
        _components[component.*_slot] = nullptr;
        component.*_slot = Unlisted;
    }
}

void UpdateList::RemoveForGood(Component& component) {
    Remove(component);
    component.*_slot = NeverListed;
}

void UpdateList::Run() {
    // Closes the gaps: [A, null, C] becomes [A, C], and C's slot goes from 2 to 1.
    if (std::erase(_components, nullptr) > 0) {
        for (size_t i = 0; i < _components.size(); ++i) {
            _components[i]->*_slot = static_cast<int>(i);
        }
    }
    // The count is fixed first, so components added by a hook wait for the next run.
    for (size_t i = 0, count = _components.size(); i < count; ++i) {
        if (Component* component = _components[i]) {
            component->RunHook(_hook);
        }
    }
}

}  // namespace engine
