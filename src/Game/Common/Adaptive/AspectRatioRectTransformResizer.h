#pragma once

#include <optional>

#include "Game/Common/Adaptive/PageAdaptiveUIPipeline.h"

namespace ui {
class Canvas;
}

namespace common {

/// On a wide screen, gives a rectangle a share of the screen's height and hangs it from its authored place.
class AspectRatioRectTransformResizer final : public AdaptiveUIPipelineElement {
public:
    void PreformAction() override;

private:
    engine::Ref<engine::RectTransform> targetRectTransform;
    engine::Ref<ui::Canvas> canvas;
    float tooWideRatio = 0.5625f;
    float newRectHeight = 0.4f;
    std::optional<float> _authoredY;

    ENGINE_FIELDS(AspectRatioRectTransformResizer, targetRectTransform, canvas, tooWideRatio, newRectHeight)
};

}  // namespace common
