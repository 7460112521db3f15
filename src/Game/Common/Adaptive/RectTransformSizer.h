#pragma once

#include "Engine/Core/Enum.h"
#include "Game/Common/Adaptive/PageAdaptiveUIPipeline.h"

namespace ui {
class Canvas;
}

namespace common {

enum class SizeAction { FitToBottom = 0 };
ENGINE_ENUM(SizeAction, FitToBottom)

/// Stretches a rectangle down to the top of another, keeping its own top.
class RectTransformSizer final : public AdaptiveUIPipelineElement {
public:
    void PreformAction() override;

private:
    void FirstUpdate() override;
    void Update() override;

    engine::Ref<engine::RectTransform> changeTransform;
    engine::Ref<engine::RectTransform> targetTransform;
    engine::OptionalRef<ui::Canvas> canvas;
    SizeAction sizeAction = SizeAction::FitToBottom;
    bool performOnStart = false;
    float preformDelay = 0.05f;      // seconds of game time
    std::optional<float> _timeLeft;  // no routine, as the page may be switched off meanwhile

    ENGINE_FIELDS(RectTransformSizer, changeTransform, targetTransform, canvas, sizeAction, performOnStart,
                  preformDelay)
};

}  // namespace common
