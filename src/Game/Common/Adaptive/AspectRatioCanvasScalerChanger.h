#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Canvas;
}

namespace common {

/// The wider the screen, the more a canvas is scaled by its height.
class AspectRatioCanvasScalerChanger final : public engine::Component {
public:
    void PreformAction();
    /// Repeats the action every second, for trying out window sizes.
    engine::Routine Debug_UpdateScaler();

    float LastCheckRatio() const { return _lastCheckRatio; }

private:
    void WhenCreated() override;

    engine::Ref<ui::Canvas> canvasScaler;
    float fromMatchWidthOrHeight = 0.45f;
    float toMatchWidthOrHeight = 1;
    float fromWideRatio = 0.5625f;
    float toWideRatio = 0.75f;
    float _lastCheckRatio = 0;
    float _originalMatchWidthOrHeight = 0;

    ENGINE_FIELDS(AspectRatioCanvasScalerChanger, canvasScaler, fromMatchWidthOrHeight, toMatchWidthOrHeight,
                  fromWideRatio, toWideRatio)
};

}  // namespace common
