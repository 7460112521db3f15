#pragma once

#include <limits>
#include <optional>
#include <span>

#include "Engine/Physics/Collider.h"
#include "Engine/Scene/Layers.h"

namespace engine {

struct RayHit {
    Ref<Collider> collider;
    Vec3 point{0};
    float distance = 0;
};

/// Finds enabled colliders by place. Queries test the real shapes, as they are at this moment.
/// Answers come nearest first, equally near ones in the order they were enabled. Those that take a buffer
/// return the part of it that they filled, and leave out the farthest when it is too short.
class Physics {
public:
    static constexpr float Unlimited = std::numeric_limits<float>::infinity();

    static std::span<Ref<Collider>> OverlapSphere(Vec3 center, float radius, std::span<Ref<Collider>> buffer,
                                                  LayerMask layers = LayerMask::All());

    // A ray's direction may have any length but zero. It does not hit a collider that it starts in.
    static std::optional<RayHit> Raycast(const Ray& ray, float maxDistance = Unlimited,
                                         LayerMask layers = LayerMask::All());
    static std::span<RayHit> RaycastAll(const Ray& ray, std::span<RayHit> buffer,
                                        float maxDistance = Unlimited, LayerMask layers = LayerMask::All());
};

}  // namespace engine
