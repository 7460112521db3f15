#pragma once

#include "Engine/Render/Renderer.h"

namespace engine {

/// The heading for which a group's art is flipped.
enum class MirrorWhen { Never, FacingLeft, FacingRight };
ENGINE_ENUM(MirrorWhen, Never, FacingLeft, FacingRight)

/// The root of a cut-out figure. Its descendants are laid out flat on the screen (x right, y up, turning
/// about z, in world units) whichever way it faces, and are sorted as one, among themselves by `order`.
/// Its colour, flash and parameters apply to them all, and switching it off hides them.
class SpriteGroup final : public Renderer {
public:
    /// From the group's local units to the screen.
    Affine2 Placement(const Projection& projection);

private:
    void WhenCreated() override;
    void WhenDestroyed() override;
    void Draw(const RenderContext&) override {}

    MirrorWhen mirror = MirrorWhen::Never;
    bool _mirrored = false;

    ENGINE_FIELDS(SpriteGroup, mirror)
};

}  // namespace engine
