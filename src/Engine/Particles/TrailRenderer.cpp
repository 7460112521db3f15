/*
 * Records where the object has been and draws it as a ribbon. Each late update replaces or adds
 * the head mark, then trims the tail by age.
 */
#include "Engine/Particles/TrailRenderer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"

namespace engine {

ENGINE_REGISTER(TrailRenderer, &TrailRenderer::Clear)

std::vector<Vec3> TrailRenderer::Path() const {
    std::vector<Vec3> path;
    for (const Mark& mark : _marks) {
        path.push_back(mark.position);
    }
    return path;
}

void TrailRenderer::WhenDisabled() {
    // Otherwise a band would join the old place to the new one after enabling again.
    Clear();
    RibbonRenderer::WhenDisabled();
}

void TrailRenderer::LateUpdate() {
    const Mark head{GetTransform().Position(), Time::Now()};
    // The front mark is last frame's head. It stays as a fixed mark only if it got farther than
    // `minDistance` from the one before; otherwise the new head takes its place.
    if (_marks.size() >= 2 && glm::distance(_marks[0].position, _marks[1].position) <= minDistance) {
        _marks.pop_front();
    }
    _marks.push_front(head);

    const double oldest = head.time - time;
    // Leaves one expired mark at the back, for the tail to slide from.
    while (_marks.size() >= 2 && _marks[_marks.size() - 2].time <= oldest) {
        _marks.pop_back();
    }
    // The tail slides along its last stretch rather than jumping from mark to mark.
    if (Mark& tail = _marks.back(); _marks.size() >= 2 && tail.time < oldest) {
        const Mark& next = _marks[_marks.size() - 2];
        // With `oldest` at 10.0, a tail at 9.9 and the next mark at 10.1, the tail moves halfway.
        // The loop above leaves `next` newer than `oldest`, so the divisor is positive.
        const auto share = static_cast<float>((oldest - tail.time) / (next.time - tail.time));
        tail = {Lerp(tail.position, next.position, share), oldest};
    }
}

void TrailRenderer::Draw(const RenderContext& context) {
    std::vector<Vec2> path;
    for (const Vec3& point : Path()) {
        path.push_back(context.projection.ToScreen(point));
    }
    DrawRibbon(context, path);
}

}  // namespace engine
