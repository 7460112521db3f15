/*
 * Turns the pointer's position into a point in the world. `Detect` chains the checks: screen
 * bounds, then colliders, then the ground plane, and last the interface. The ray casts store their
 * point before the interface has its say, so `GetResult` may change even when `IsDetected` turns
 * false.
 */
#include "Game/Legacy/Interactions/InteractionsDetector.h"

#include <algorithm>
#include <ranges>

#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Scene/Transform.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Input.h"
#include "Engine/Ui/Widget.h"

namespace legacy {

// A negative `maxHits` becomes 0, since a vector can't have a negative size; no collider hit can
// then be stored.
InteractionsDetector::InteractionsDetector(engine::Ref<engine::Camera> camera, int maxHits)
    : _currentCamera(camera), _hits(std::max(maxHits, 0)), _currentResolution(engine::Screen::Size()) {}

void InteractionsDetector::Detect() {
    const engine::Vec2 pointer = engine::Single<ui::Input>().PointerPosition();
    // Short-circuiting matters here: the ground is tried only when no collider was hit, and so
    // never overwrites a collider's point.
    _isDetected =
        IsInScreenBounds(pointer) && (Raycast(pointer) || RaycastPlane(pointer)) && ValidateUIClick(pointer);
}

bool InteractionsDetector::IsInScreenBounds(engine::Vec2 screenPosition) const {
    // The edges themselves are outside: on a screen 1920 wide, x counts from just above 0 to just
    // below 1920.
    return screenPosition.x > 0 && screenPosition.x < _currentResolution.x && screenPosition.y > 0 &&
           screenPosition.y < _currentResolution.y;
}

bool InteractionsDetector::Raycast(engine::Vec2 pointer) {
    const auto hits = engine::Physics::RaycastAll(_currentCamera->ScreenPointToRay(pointer), _hits);
    if (hits.empty()) {
        return false;
    }
    // Ranks hits by how far the object's own position is from the camera, not by the hit point.
    const auto objectDistance = [eye = _currentCamera->GetTransform().Position()](const engine::RayHit& hit) {
        return glm::distance(eye, hit.collider->GetTransform().Position());
    };
    // Searched from the back, so that the later hit wins a tie.
    _detectedPosition = std::ranges::min_element(hits.rbegin(), hits.rend(), {}, objectDistance)->point;
    return true;
}

bool InteractionsDetector::RaycastPlane(engine::Vec2 pointer) {
    const std::optional<engine::Vec3> point = _currentCamera->ScreenToGroundPoint(pointer);
    // A miss keeps the previous point.
    _detectedPosition = point.value_or(_detectedPosition);
    return point.has_value();
}

bool InteractionsDetector::ValidateUIClick(engine::Vec2 pointer) {
    const std::vector<engine::Ref<ui::Widget>> widgets = ui::RaycastUi(pointer);
    const auto isShade = [layer = engine::Layers::Find("HardPointerMask")](engine::Ref<ui::Widget> widget) {
        return widget->Owner().Layer() == layer;
    };
    return widgets.empty() || std::ranges::any_of(widgets, isShade);
}

}  // namespace legacy
