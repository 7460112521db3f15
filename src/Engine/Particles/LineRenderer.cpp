#include "Engine/Particles/LineRenderer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"

namespace engine {
namespace {

// Even a straight line is cut into pieces, for its width and colour to change along it.
constexpr float PieceLength = 0.5f;  // world units
constexpr int MostPieces = 64;       // between two points

}  // namespace

ENGINE_REGISTER(LineRenderer)

void LineRenderer::WhenCreated() {
    RibbonRenderer::WhenCreated();
    _seed = VisualRandom().NextBits();
}

void LineRenderer::Draw(const RenderContext& context) {
    if (points.empty()) {
        return;
    }
    // A stream of its own, so that drawing or skipping a frame changes nothing else.
    Random crackle(_seed + static_cast<uint64_t>(FloorToInt(Time::Now() * jitterRate)));
    const float pixelsPerUnit = context.projection.PixelsPerUnit();
    std::vector<Vec2> path{ToScreen(context, points.front())};
    for (size_t i = 1; i < points.size(); ++i) {
        const Vec2 from = path.back();
        const Vec2 to = ToScreen(context, points[i]);
        const Vec2 aside = Affine2::Turn(to - from).y * (jitter * pixelsPerUnit);
        const int pieces =
            Clamp(CeilToInt(glm::distance(from, to) / pixelsPerUnit / PieceLength), 1, MostPieces);
        for (int piece = 1; piece < pieces; ++piece) {
            const float share = static_cast<float>(piece) / static_cast<float>(pieces);
            path.push_back(Lerp(from, to, share) + aside * crackle.Range(-1.f, 1.f));
        }
        path.push_back(to);
    }
    DrawRibbon(context, path);
}

Vec2 LineRenderer::ToScreen(const RenderContext& context, Vec3 point) const {
    if (worldSpace) {
        return context.projection.ToScreen(point);
    }
    return context.inGroup ? context.inGroup->Point(Vec2(point))
                           : context.projection.ToScreen(GetTransform().ToWorld(point));
}

}  // namespace engine
