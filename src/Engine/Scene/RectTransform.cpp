/*
 * Keeps an interface rectangle in step with its parent's. The setters build a whole `Placement`
 * and pass it to `SetPlacement`, which stores it and calls `Place` to work out the local position
 * and the size. A changed size is told to the owner, which places the children in turn, so changes
 * run down the tree.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Scene/SceneObject.h"

namespace engine {

void RectTransform::SetPlacement(const Placement& placement) {
    if (placement != _placement) {
        const bool pivotMoved = placement.pivot != _placement.pivot;
        const Vec2 oldSize = _size;
        _placement = placement;
        Place();
        // `Place` has already told the owner of a new size; a pivot alone still shifts
        // `LocalRect`, which the children are placed in.
        if (pivotMoved && _size == oldSize) {
            Owner().RectChanged();
        }
    }
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    SetPlacement({min, max, Pivot(), AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetPivot(Vec2 pivot) {
    SetPlacement({AnchorMin(), AnchorMax(), pivot, AnchoredPosition(), SizeDelta()});
}

void RectTransform::SetAnchoredPosition(Vec2 position) {
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), position, SizeDelta()});
}

void RectTransform::SetSizeDelta(Vec2 sizeDelta) {
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), AnchoredPosition(), sizeDelta});
}

void RectTransform::SetOffsets(Vec2 min, Vec2 max) {
    SetPlacement({AnchorMin(), AnchorMax(), Pivot(), min + (max - min) * Pivot(), max - min});
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - AnchorRect().Size());
}

Rect RectTransform::WorldRect() const {
    const Rect local = LocalRect();
    const Vec2 first(ToWorld({local.min, 0}));
    Rect bounds{first, first};
    // A rotated rectangle can have any corner outermost, so all four are joined.
    for (Vec2 corner : {Vec2(local.min.x, local.max.y), Vec2(local.max.x, local.min.y), local.max}) {
        const Vec2 point(ToWorld({corner, 0}));
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
}

void RectTransform::SetLocalPosition(Vec3 position) {
    const Rect anchors = AnchorRect();
    // Works back from the position to the anchored one, so that the next `Place` does not undo the
    // move.
    _placement.anchoredPosition = Vec2(position) - (anchors.min + anchors.Size() * Pivot());
    Transform::SetLocalPosition(position);
}

void RectTransform::Place() {
    const Rect anchors = AnchorRect();
    // The base's setter, as the override would rewrite the anchored position.
    Transform::SetLocalPosition(
        {anchors.min + anchors.Size() * Pivot() + AnchoredPosition(), LocalPosition().z});
    const Vec2 size = anchors.Size() + SizeDelta();
    if (size != _size) {
        // Stored before the call, because the children read it through `LocalRect`.
        _size = size;
        Owner().RectChanged();
    }
}

Rect RectTransform::AnchorRect() const {
    const SceneObject* parent = Owner().Parent().Get();
    const Rect area = parent && parent->HasRect() ? parent->GetRect().LocalRect() : Rect();
    return {area.min + area.Size() * AnchorMin(), area.min + area.Size() * AnchorMax()};
}

}  // namespace engine
