/*
 * Conversions between world, screen and viewport points go through a Projection built afresh from
 * the transform and screen size, so they follow any change at once. Enabled cameras share one
 * list, in the order they were enabled, from which the main one is picked.
 */
#include "Engine/Render/Camera.h"

#include <vector>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"

namespace engine {

ENGINE_REGISTER(Camera)

namespace {

struct EnabledCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

Ref<Camera> Camera::Main() {
    const std::vector<Ref<Camera>>& cameras = Single<EnabledCameras>().list;
    // When the last camera is disabled, the one enabled before it takes over again.
    return cameras.empty() ? nullptr : cameras.back();
}

float Camera::Aspect() const {
    return Screen::Aspect();
}

Projection Camera::GetProjection() const {
    return {GetTransform().Position(), GetTransform().Rotation(), orthographicSize, Screen::Size()};
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return GetProjection().ToScreen(world);
}

Vec2 Camera::WorldToViewportPoint(Vec3 world) const {
    return WorldToScreenPoint(world) / Screen::Size();
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen, float distance) const {
    return GetProjection().ToWorld(screen, distance);
}

Vec3 Camera::ViewportToWorldPoint(Vec2 viewport, float distance) const {
    return ScreenToWorldPoint(viewport * Screen::Size(), distance);
}

Ray Camera::ScreenPointToRay(Vec2 screen) const {
    // The view is orthographic, so rays from different pixels are parallel and differ in origin
    // alone.
    return {ScreenToWorldPoint(screen), GetTransform().Forward()};
}

Ray Camera::ViewportPointToRay(Vec2 viewport) const {
    return ScreenPointToRay(viewport * Screen::Size());
}

std::optional<Vec3> Camera::ScreenToGroundPoint(Vec2 screen) const {
    const Ray ray = ScreenPointToRay(screen);
    // A nearly level ray would divide by almost zero, and equal signs mean the ground lies behind.
    // From height 10 with a slope of -0.5 the ground is 20 away.
    if (std::abs(ray.direction.y) < 1e-6f || ray.origin.y * ray.direction.y > 0) {
        return std::nullopt;
    }
    return Flat(ray.At(-ray.origin.y / ray.direction.y));
}

void Camera::WhenEnabled() {
    Single<EnabledCameras>().list.emplace_back(this);
}

void Camera::WhenDisabled() {
    std::erase(Single<EnabledCameras>().list, this);
}

}  // namespace engine
