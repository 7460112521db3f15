/*
 * Sets how far a canvas is matched to the screen's height from the aspect ratio, once on creation
 * and again on each call of the action.
 */
#include "Game/Common/Adaptive/AspectRatioCanvasScalerChanger.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"
#include "Engine/Ui/Canvas.h"

namespace common {

ENGINE_REGISTER(AspectRatioCanvasScalerChanger, &AspectRatioCanvasScalerChanger::PreformAction)

void AspectRatioCanvasScalerChanger::PreformAction() {
    _lastCheckRatio = engine::Screen::Aspect();
    const float wideness = engine::InverseLerp(fromWideRatio, toWideRatio, _lastCheckRatio);
    // With the default fields an aspect of 0.65625 lies halfway between the two ratios and gives a
    // match of 0.725. At 0.5625 or less the authored match is put back.
    canvasScaler->SetMatch(_lastCheckRatio > fromWideRatio
                               ? engine::Lerp(fromMatchWidthOrHeight, toMatchWidthOrHeight, wideness)
                               : _originalMatchWidthOrHeight);
}

engine::Routine AspectRatioCanvasScalerChanger::Debug_UpdateScaler() {
    while (true) {
        PreformAction();
        co_await engine::RealSeconds(1);
    }
}

void AspectRatioCanvasScalerChanger::WhenCreated() {
    // Saved before the first action can overwrite it.
    _originalMatchWidthOrHeight = canvasScaler->Match();
    PreformAction();
}

}  // namespace common
