/*
 * Builds walkable areas on demand, one per size class, from all features; any change drops them
 * all.
 */
#include "Engine/Navigation/Ground.h"

#include <algorithm>

#include "Engine/Navigation/GroundFeature.h"

namespace engine {

void Ground::Add(GroundFeature& feature) {
    _features.emplace_back(feature);
    NoteChange();
}

void Ground::Remove(GroundFeature& feature) {
    std::erase(_features, &feature);
    NoteChange();
}

const std::shared_ptr<const WalkableArea>& Ground::AreaFor(float radius) {
    constexpr float SizeClassesPerUnit = 10;
    // Rounds up so that the area suits the largest agent of its class: radius 0.31 falls in class
    // 4, built for 0.4.
    const int sizeClass = std::max(CeilToInt(radius * SizeClassesPerUnit), 0);
    std::shared_ptr<const WalkableArea>& area = _areas[sizeClass];
    if (!area) {
        WalkableArea::Layout layout;
        for (const Ref<GroundFeature>& feature : _features) {
            feature->AddTo(layout);
        }
        area = std::make_shared<WalkableArea>(std::move(layout),
                                              static_cast<float>(sizeClass) / SizeClassesPerUnit);
    }
    // Refers into the map, so a caller must copy the pointer to keep it past the next change.
    return area;
}

}  // namespace engine
