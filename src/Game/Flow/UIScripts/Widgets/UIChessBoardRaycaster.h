#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Adaptive/SquareInSquareFitCalculations.h"

namespace engine {
class Camera;
}  // namespace engine

namespace flow {

/// Marks the collider of its object as a board.
class BoardClickCatcher final : public engine::Component {
    ENGINE_FIELDS(BoardClickCatcher)
};

/// Finds the points of a board that lie under the edges of a screen rectangle.
class UIChessBoardRaycaster final : public engine::Component {
public:
    /// The one that was created last.
    static engine::Ref<UIChessBoardRaycaster> GetInstance();

    /// The points under the middles of the edges; zero for one that misses the board.
    common::SquarePoints GetBoardUIAnchors() const;

private:
    void WhenCreated() override;
    engine::Vec3 BoardPointAt(engine::Vec2 screenPoint) const;

    engine::Ref<engine::RectTransform> rectTransform;
    engine::OptionalRef<engine::Camera> camera;  // the main one unless set

    ENGINE_FIELDS(UIChessBoardRaycaster, rectTransform, camera)
};

}  // namespace flow
