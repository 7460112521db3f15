#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class Renderer;
}

namespace common {

/// Gives a renderer a fresh, empty set of named parameters when it is created, so that it draws as its colour
/// and art alone, whatever its template lists.
class GpuInstancingLauncher final : public engine::Component {
private:
    void WhenCreated() override;

    engine::Ref<engine::Renderer> meshRenderer;

    ENGINE_FIELDS(GpuInstancingLauncher, meshRenderer)
};

}  // namespace common
