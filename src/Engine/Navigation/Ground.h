#pragma once

#include <map>
#include <memory>
#include <vector>

#include "Engine/Core/Ref.h"
#include "Engine/Navigation/WalkableArea.h"

namespace engine {

class GroundFeature;

inline Vec2 ToGround(Vec3 point) {
    return {point.x, point.z};
}

inline Vec3 FromGround(Vec2 point) {
    return {point.x, 0, point.y};
}

/// Knows the enabled field and obstacles, and what they leave walkable for agents of each size.
class Ground {
public:
    void Add(GroundFeature& feature);
    void Remove(GroundFeature& feature);
    void NoteChange() { _areas.clear(); }

    /// The same area until a feature changes. Agents of nearly the same radius share one.
    const std::shared_ptr<const WalkableArea>& AreaFor(float radius);

private:
    std::vector<Ref<GroundFeature>> _features;
    std::map<int, std::shared_ptr<const WalkableArea>> _areas;  // by size class
};

}  // namespace engine
