/*
 * Marks a square in the world with temporary scene objects, as a dot at its centre or a line
 * around its outline. Both ways go through AddGizmo, which creates an object with the wanted
 * renderer and sets its removal, so a caller has nothing to keep or destroy. Both use a height of
 * 0, whatever height the square's points have.
 */
#include "Game/Common/Adaptive/SquareGizmos.h"

#include "Engine/Particles/LineRenderer.h"
#include "Engine/Render/SpriteRenderer.h"

namespace common {

namespace {

template <class T>
engine::Ref<T> AddGizmo(engine::Color color, float duration) {
    const engine::Ref<engine::SceneObject> object = engine::SceneObject::Create("Gizmo");
    object->DestroyAfter(duration);
    const engine::Ref<T> renderer = object->Add<T>();
    renderer->SetColor(color);
    return renderer;
}

}  // namespace

void SquareGizmos::DrawGizmoCenter(const ISquarePositions& square, engine::Color color, float duration) {
    constexpr float Radius = 0.6f;
    const auto dot = AddGizmo<engine::SpriteRenderer>(color, duration);
    dot->SetSprite(engine::Sprite::Load("art/ui/white-circle.svg"));
    // The size is the full width and height, hence twice the radius: 1.2 each way.
    dot->SetSize(engine::Vec2(2 * Radius));
    dot->GetTransform().SetPosition(SquareInSquareFitCalculations::GetSquareCenter(
        square.Left(), square.Right(), square.Top(), square.Bottom()));
}

void SquareGizmos::DrawDebugGizmoLinesCenter(const ISquarePositions& square, engine::Color color,
                                             float duration) {
    // Each edge point supplies only the coordinate that its side fixes, and the corners are put
    // together from these four numbers.
    const float left = square.Left().x;
    const float right = square.Right().x;
    const float top = square.Top().z;
    const float bottom = square.Bottom().z;
    // Four corners take five points, as the first is repeated to close the outline.
    AddGizmo<engine::LineRenderer>(color, duration)
        ->SetPoints({{left, 0, top}, {right, 0, top}, {right, 0, bottom}, {left, 0, bottom}, {left, 0, top}});
}

}  // namespace common
