#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/RectTransform.h"

namespace flow {

/// Moves a rectangle between two authored places. Unlike the switcher of this name in `common`, it sets the
/// position too.
class RectAnchorsSwitcher final : public engine::Component {
public:
    struct AnchorsData {
        engine::Vec2 MaxAnchors{0};
        engine::Vec2 MinAnchors{0};
        engine::Vec2 AnchoredPosition{0};

        ENGINE_FIELDS(AnchorsData, MaxAnchors, MinAnchors, AnchoredPosition)
    };

    void SetFirst() { Apply(firstAnchors); }
    void SetSecond() { Apply(secondAnchors); }
    void SaveToFirst() { firstAnchors = Current(); }
    void SaveToSecond() { secondAnchors = Current(); }

private:
    void Apply(const AnchorsData& anchors);
    AnchorsData Current() const;

    engine::Ref<engine::RectTransform> rectTransform;
    AnchorsData firstAnchors;
    AnchorsData secondAnchors;

    ENGINE_FIELDS(RectAnchorsSwitcher, rectTransform, firstAnchors, secondAnchors)
};

}  // namespace flow
