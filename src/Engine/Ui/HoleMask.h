#pragma once

#include <optional>

#include "Engine/Ui/Element.h"

namespace ui {

/// Shades its rectangle and stops touches everywhere but in a hole over one target, which the hole follows.
/// A child named as its `hole` is laid over the hole, so that what points at the target can be laid out in
/// it.
class HoleMask final : public Element {
public:
    HoleMask();

    /// Without a target, or while it is inactive, there is no hole, and the `hole` stays where it was.
    void FitTo(engine::Ref<engine::RectTransform> rect);

    void Draw(Painter& painter) override;
    bool IsHit(engine::Vec2 localPoint) const override;

private:
    void LateUpdate() override { PlaceHole(); }
    std::optional<engine::Rect> Hole() const;
    void PlaceHole();

    engine::OptionalRef<engine::RectTransform> target;
    engine::OptionalRef<engine::RectTransform> hole;
    float margin = 12;  // how far the light reaches beyond the target; touches pass over the target only
    float cornerRadius = 36;
    float softness = 14;

    ENGINE_FIELDS(HoleMask, target, hole, margin, cornerRadius, softness)
};

}  // namespace ui
