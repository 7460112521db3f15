#pragma once

#include <vector>

#include "Engine/Particles/RibbonRenderer.h"

namespace engine {

/// A ribbon through given points: a beam, or with `jitter` a bolt of lightning.
class LineRenderer final : public RibbonRenderer {
public:
    /// Local to the object, unless the line is authored with `worldSpace`.
    const std::vector<Vec3>& Points() const { return points; }
    void SetPoints(std::vector<Vec3> value) { points = std::move(value); }

private:
    void WhenCreated() override;
    void Draw(const RenderContext& context) override;
    Vec2 ToScreen(const RenderContext& context, Vec3 point) const;

    std::vector<Vec3> points;
    bool worldSpace = false;
    float jitter = 0;       // world units to either side; the given points stay where they are
    float jitterRate = 20;  // new shapes a second of game time
    uint64_t _seed = 0;

    ENGINE_FIELDS(LineRenderer, points, worldSpace, jitter, jitterRate)
};

}  // namespace engine
