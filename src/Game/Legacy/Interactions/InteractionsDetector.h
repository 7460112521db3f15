#pragma once

#include <vector>

#include "Engine/Physics/Physics.h"

namespace engine {
class Camera;
}

namespace legacy {

/// Finds the point of the battlefield under the pointer: on a collider, or else on the ground.
class InteractionsDetector {
public:
    /// Keeps the size that the screen has now.
    InteractionsDetector(engine::Ref<engine::Camera> camera, int maxHits);

    /// Finds nothing off the screen, or under any interface element but the tutorial's shade.
    void Detect();
    bool IsDetected() const { return _isDetected; }
    /// The last point found.
    engine::Vec3 GetResult() const { return _detectedPosition; }
    bool IsInScreenBounds(engine::Vec2 screenPosition) const;

private:
    bool Raycast(engine::Vec2 pointer);
    bool RaycastPlane(engine::Vec2 pointer);
    static bool ValidateUIClick(engine::Vec2 pointer);

    engine::Ref<engine::Camera> _currentCamera;
    std::vector<engine::RayHit> _hits;
    engine::Vec2 _currentResolution;
    engine::Vec3 _detectedPosition;
    bool _isDetected = false;
};

}  // namespace legacy
