#pragma once

#include "Engine/Scene/Transform.h"

namespace engine {

/// The transform of an interface element: a rectangle placed against its parent's, y up.
///
/// The anchors are fractions of the parent's rectangle. The size is the anchors' span plus `SizeDelta`, and
/// the pivot lies `AnchoredPosition` away from its own fraction of that span. Changes take effect at once.
class RectTransform final : public Transform {
public:
    struct Placement {
        Vec2 anchorMin{0.5f};
        Vec2 anchorMax{0.5f};
        Vec2 pivot{0.5f};
        Vec2 anchoredPosition;
        Vec2 sizeDelta{100};

        bool operator==(const Placement&) const = default;
    };

    const Placement& GetPlacement() const { return _placement; }
    void SetPlacement(const Placement& placement);

    Vec2 AnchorMin() const { return _placement.anchorMin; }
    Vec2 AnchorMax() const { return _placement.anchorMax; }
    Vec2 Pivot() const { return _placement.pivot; }
    Vec2 AnchoredPosition() const { return _placement.anchoredPosition; }
    Vec2 SizeDelta() const { return _placement.sizeDelta; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);
    void SetAnchoredPosition(Vec2 position);
    void SetSizeDelta(Vec2 sizeDelta);

    /// The lower left corner from the lower left anchor, and the upper right from the upper right.
    Vec2 OffsetMin() const { return AnchoredPosition() - SizeDelta() * Pivot(); }
    Vec2 OffsetMax() const { return OffsetMin() + SizeDelta(); }
    void SetOffsets(Vec2 min, Vec2 max);

    Vec2 Size() const { return _size; }
    /// Sets the size itself, whatever the anchors span.
    void SetSize(Vec2 size);

    /// The rectangle around its own pivot.
    Rect LocalRect() const { return {-_size * Pivot(), _size * (1.f - Pivot())}; }
    /// The bounds of the rectangle in the world, which under a canvas are screen pixels.
    Rect WorldRect() const;

    void SetLocalPosition(Vec3 position) override;

private:
    void ParentChanged() override { Place(); }
    void Place();
    Rect AnchorRect() const;

    Placement _placement;
    Vec2 _size{100};
};

}  // namespace engine
