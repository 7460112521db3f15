#pragma once

#include <deque>
#include <vector>

#include "Engine/Particles/RibbonRenderer.h"

namespace engine {

/// A ribbon along the way that its object has just come, on game time. It starts afresh when enabled.
class TrailRenderer final : public RibbonRenderer {
public:
    /// Forgets the way so far, as after a jump to another place.
    void Clear() { _marks.clear(); }

    /// In the world, from the head back.
    std::vector<Vec3> Path() const;

private:
    struct Mark {
        Vec3 position;
        double time;
    };

    void WhenDisabled() override;
    void LateUpdate() override;
    void Draw(const RenderContext& context) override;

    float time = 0.3f;  // seconds that a point of the way lasts
    float minDistance = 0.1f;
    std::deque<Mark> _marks;  // the newest first, which follows the object

    ENGINE_FIELDS(TrailRenderer, time, minDistance)
};

}  // namespace engine
