#pragma once

#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace battlefield {

/// Stands copies of one prop on the ground, so that a level view changes its scenery by naming one sprite.
class PropScatter final : public engine::Component {
private:
    void WhenCreated() override;

    engine::Sprite sprite;
    std::vector<engine::Vec3> spots;  // x, z and scale; a negative scale mirrors the prop

    ENGINE_FIELDS(PropScatter, sprite, spots)
};

}  // namespace battlefield
