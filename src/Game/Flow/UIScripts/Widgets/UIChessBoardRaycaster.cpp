/*
 * Casts a ray through the middle of each edge of a screen rectangle and returns the points where
 * they meet a board. GetBoardUIAnchors makes the screen points and BoardPointAt resolves them one
 * by one. A shared slot, filled on creation, lets other code reach the raycaster.
 */
#include "Game/Flow/UIScripts/Widgets/UIChessBoardRaycaster.h"

#include <array>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Scene/RectTransform.h"

namespace flow {

ENGINE_REGISTER(BoardClickCatcher)
ENGINE_REGISTER(UIChessBoardRaycaster)

namespace {

struct RaycasterSlot {
    engine::Ref<UIChessBoardRaycaster> instance;
};

}  // namespace

engine::Ref<UIChessBoardRaycaster> UIChessBoardRaycaster::GetInstance() {
    return engine::Single<RaycasterSlot>().instance;
}

void UIChessBoardRaycaster::WhenCreated() {
    engine::Single<RaycasterSlot>().instance = this;
}

common::SquarePoints UIChessBoardRaycaster::GetBoardUIAnchors() const {
    // The corners are used as screen points without conversion, so the rectangle's world units
    // have to be screen pixels.
    const engine::Rect box = rectTransform->WorldRect();
    const engine::Vec2 middle = (box.min + box.max) / 2.f;
    // The order is smallest x, largest x, largest y, smallest y, and has to match the members of
    // SquarePoints.
    return {BoardPointAt({box.min.x, middle.y}), BoardPointAt({box.max.x, middle.y}),
            BoardPointAt({middle.x, box.max.y}), BoardPointAt({middle.x, box.min.y})};
}

engine::Vec3 UIChessBoardRaycaster::BoardPointAt(engine::Vec2 screenPoint) const {
    const engine::Ray ray = camera ? camera->ScreenPointToRay(screenPoint)
                                   : engine::Camera::Main()->ScreenPointToRay(screenPoint);
    // Room for ten hits; colliders that are not boards take up places too.
    std::array<engine::RayHit, 10> buffer;
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(ray, buffer)) {
        if (hit.collider->Owner().Get<BoardClickCatcher>()) {
            return hit.point;
        }
    }
    engine::Log::Error("UIChessBoardRaycaster : No hits");
    // A caller cannot tell this from a real hit at the origin, so the log entry is the only sign
    // of a miss.
    return engine::Vec3(0);
}

}  // namespace flow
