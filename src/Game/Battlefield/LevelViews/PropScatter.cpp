/*
 * Creates one sprite object for each spot under the owner when the component is created.
 */
#include "Game/Battlefield/LevelViews/PropScatter.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Render/SpriteRenderer.h"

namespace battlefield {

ENGINE_REGISTER(PropScatter)

void PropScatter::WhenCreated() {
    for (const engine::Vec3& spot : spots) {
        const engine::Ref<engine::SceneObject> prop = engine::SceneObject::Create("Prop", Owner());
        // The spot's y becomes the depth z, as the ground lies at height 0. A spot of (3, 5, -2)
        // stands at (3, 0, 5) with scale 2, mirrored.
        prop->GetTransform().SetLocalPosition({spot.x, 0, spot.y});
        prop->GetTransform().SetLocalScale(std::abs(spot.z));
        const engine::Ref<engine::SpriteRenderer> renderer = prop->Add<engine::SpriteRenderer>();
        renderer->SetSprite(sprite);
        renderer->SetFlipX(spot.z < 0);
    }
}

}  // namespace battlefield
