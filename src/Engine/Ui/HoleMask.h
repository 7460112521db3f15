#pragma once

#include <optional>

#include "Engine/Ui/Element.h"

namespace ui {

/// Shades its rectangle and stops touches everywhere but in a hole over one target, which the hole follows.
class HoleMask final : public Element {
public:
    HoleMask();

    /// Without a target, or while it is inactive, there is no hole.
    void FitTo(engine::Ref<engine::RectTransform> rect) { target = std::move(rect); }

    void Draw(Painter& painter) override;
    bool IsHit(engine::Vec2 localPoint) const override;

private:
    std::optional<engine::Rect> Hole() const;

    engine::OptionalRef<engine::RectTransform> target;
    float margin = 12;  // how far the light reaches beyond the target; touches pass over the target only
    float cornerRadius = 36;
    float softness = 14;

    ENGINE_FIELDS(HoleMask, target, margin, cornerRadius, softness)
};

}  // namespace ui
