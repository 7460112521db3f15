#pragma once

#include "Engine/Animation/Curve.h"
#include "Engine/Scene/Component.h"

namespace rewards {

struct AnchorsData {
    engine::Vec2 MinAnchors{};
    engine::Vec2 MaxAnchors{};

    ENGINE_FIELDS(AnchorsData, MinAnchors, MaxAnchors)
};

/// The two places of a chest's picture: where it is opened, and above the list of its contents.
class ChestRectTransformStates final : public engine::Component {
public:
    void SetStart() { Apply(startAnchors); }
    void SetTop() { Apply(topAnchors); }
    void SetDefaultScale();
    engine::Routine ToTopAnimation();

    /// For authoring: these two store the rectangle's present anchors.
    void CopyStartAnchors() { startAnchors = Current(); }
    void CopyTopAnchors() { topAnchors = Current(); }

private:
    void Apply(const AnchorsData& anchors);
    AnchorsData Current() const;

    engine::Ref<engine::RectTransform> rectTransform;
    AnchorsData topAnchors;
    AnchorsData startAnchors;
    engine::Curve toTopCurve = engine::Curve::EaseInOut(0, 0, 1, 1);
    float toTopAnimationDuration = 0.5f;

    ENGINE_FIELDS(ChestRectTransformStates, rectTransform, topAnchors, startAnchors, toTopCurve,
                  toTopAnimationDuration)
};

}  // namespace rewards
