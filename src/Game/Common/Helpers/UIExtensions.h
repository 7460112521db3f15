#pragma once

#include "Engine/Scene/RectTransform.h"

namespace engine {
class Camera;
}

namespace common {

struct KeepWithinScreenBoundsResult {
    engine::Vec3 position;
    bool tooCloseToScreenRight = false;
    bool tooCloseToScreenLeft = false;
};

/// Pixels to keep free at each edge of the screen.
struct ScreenPadding {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;
};

/// Questions about where an interface element lies on the screen.
class UIExtensions {
public:
    /// Where the element would have to be to lie inside the padded screen. It is not moved.
    static KeepWithinScreenBoundsResult KeepWithinScreenBounds(const engine::RectTransform& rect,
                                                               const ScreenPadding& padding);

    static bool IsActiveInHierarchy(const engine::RectTransform& rect);

    /// Without a camera, world positions are taken as screen pixels.
    static int CountCornersVisibleFrom(const engine::RectTransform& rect,
                                       const engine::Camera* camera = nullptr);
    static bool IsFullyVisibleFrom(const engine::RectTransform& rect, const engine::Camera* camera = nullptr);
};

}  // namespace common
