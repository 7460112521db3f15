/*
 * Converts the screen's safe area from pixels to canvas units and writes it as the offsets of a
 * rectangle.
 */
#include "Game/Flow/UIScripts/Widgets/PinToSafeArea.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/Canvas.h"

namespace flow {

ENGINE_REGISTER(PinToSafeArea)

void PinToSafeArea::ApplySafeArea() {
    const engine::Ref<ui::Canvas> canvas = ui::Canvas::Of(Owner());
    const float pixelsPerUnit = canvas ? canvas->ScaleFactor() : 1;
    const engine::Rect safeArea = engine::Screen::SafeArea();
    const engine::Vec2 lower = safeArea.min / pixelsPerUnit;
    // Measured from the screen's far corner, so an inset is negative: on a screen 2400 pixels
    // high, a safe area that ends at 2300 gives -50 at a scale of 2.
    const engine::Vec2 upper = (safeArea.max - engine::Screen::Size()) / pixelsPerUnit;
    engine::RectTransform& rect = GetRect();
    rect.SetOffsets({lower.x, pinBottom ? lower.y : rect.OffsetMin().y},
                    {upper.x, pinTop ? upper.y : rect.OffsetMax().y});
    _complete = true;
}

}  // namespace flow
