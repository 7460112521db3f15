#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace engine {
class UiParticleSystem;
}

namespace store {

/// Starts several particle systems with one bound call.
class UIParticlesPlayer final : public engine::Component {
public:
    void Play();

private:
    std::vector<engine::Ref<engine::UiParticleSystem>> particleSystems;

    ENGINE_FIELDS(UIParticlesPlayer, particleSystems)
};

}  // namespace store
