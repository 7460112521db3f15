/*
 * Enlists the group in the render queue from its creation to its destruction, and works out the
 * transform that lays its figure on the screen, flipped or not by its heading.
 */
#include "Engine/Render/SpriteGroup.h"

#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Render/RenderQueue.h"

namespace engine {

ENGINE_REGISTER(SpriteGroup)

Affine2 SpriteGroup::Placement(const Projection& projection) {
    // A figure that heads nearly straight up or down the screen keeps its side instead of flickering.
    constexpr float ClearHeading = 0.25f;
    const Transform& transform = GetTransform();
    const float heading = projection.DirectionToScreen(transform.Forward()).x / projection.PixelsPerUnit();
    if (std::abs(heading) > ClearHeading) {
        // `Never` equals neither side, so it leaves the figure unflipped.
        _mirrored = mirror == (heading < 0 ? MirrorWhen::FacingLeft : MirrorWhen::FacingRight);
    }
    // Applied from the right: the figure is flattened before it is flipped.
    return projection.Upright(transform.Position()) * Affine2::Scale({_mirrored ? -1 : 1, 1}) *
           Affine2::Flatten(transform.Rotation(), transform.Scale());
}

void SpriteGroup::WhenCreated() {
    Single<RenderQueue>().AddGroup(*this);
}

void SpriteGroup::WhenDestroyed() {
    Single<RenderQueue>().RemoveGroup(*this);
}

}  // namespace engine
