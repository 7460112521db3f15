/*
 * Fits a root canvas to the screen with a scale and a size that multiply back to the screen's
 * size, and insets a rectangle to the safe area. Both refit when enabled and on screen changes
 * while enabled. The Stage lists a canvas from enabling to disabling, nested or not.
 */
#include "Engine/Ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Ui/Stage.h"

namespace ui {

ENGINE_REGISTER(Canvas)
ENGINE_REGISTER(SafeArea)

bool Canvas::IsRoot() const {
    return !Owner().Parent() || !Of(*Owner().Parent());
}

float Canvas::ScaleFactor() const {
    if (!IsRoot()) {
        return Of(*Owner().Parent())->ScaleFactor();
    }
    // For a 1080x1920 design on a 1080x2400 screen the ratios are 1 and 1.25. Keeping the design
    // on screen picks 1; otherwise a match of 1 gives 1.25.
    const engine::Vec2 ratios = engine::Screen::Size() / designSize;
    const float blended = std::pow(ratios.x, 1 - match) * std::pow(ratios.y, match);
    return keepsDesignOnScreen ? std::min(ratios.x, ratios.y) : blended;
}

void Canvas::SetMatch(float value) {
    match = value;
    CoverScreen();
}

void Canvas::WhenEnabled() {
    engine::Single<Stage>().Add(*this);
    engine::Screen::Changed().SubscribeWhileEnabled(this, &Canvas::CoverScreen);
    CoverScreen();
}

void Canvas::WhenDisabled() {
    engine::Single<Stage>().Remove(*this);
}

void Canvas::CoverScreen() {
    if (!IsRoot()) {
        return;
    }
    const float scale = ScaleFactor();
    engine::RectTransform& rect = GetRect();
    rect.SetLocalScale(scale);
    // The scale multiplies the size again, hence the division: 2160 pixels at scale 2 are 1080
    // units.
    rect.SetPlacement(
        {.anchoredPosition = engine::Screen::Size() / 2.f, .sizeDelta = engine::Screen::Size() / scale});
}

void SafeArea::WhenEnabled() {
    engine::Screen::Changed().SubscribeWhileEnabled(this, &SafeArea::KeepInside);
    KeepInside();
}

void SafeArea::KeepInside() {
    const engine::Rect safe = engine::Screen::SafeArea();
    const engine::Vec2 min = safe.min / engine::Screen::Size();
    const engine::Vec2 max = safe.max / engine::Screen::Size();
    // Anchors are shares of the parent, so a side that is switched off stays at the parent's edge.
    GetRect().SetAnchors({min.x, bottom ? min.y : 0}, {max.x, top ? max.y : 1});
}

}  // namespace ui
