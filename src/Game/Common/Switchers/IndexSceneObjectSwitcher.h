#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace common {

/// Shows one object of a list and hides the others.
class IndexSceneObjectSwitcher final : public engine::Component {
public:
    /// An index outside the list hides them all.
    void SetSceneObject(int index);

private:
    std::vector<engine::Ref<engine::SceneObject>> sceneObjects;

    ENGINE_FIELDS(IndexSceneObjectSwitcher, sceneObjects)
};

}  // namespace common
