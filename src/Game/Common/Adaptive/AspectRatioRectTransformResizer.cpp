/*
 * Resizes and moves a rectangle on screens wider than a limit, and leaves it alone on the others.
 */
#include "Game/Common/Adaptive/AspectRatioRectTransformResizer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Screen.h"
#include "Engine/Ui/Canvas.h"

namespace common {

ENGINE_REGISTER(AspectRatioRectTransformResizer)

void AspectRatioRectTransformResizer::PreformAction() {
    if (engine::Screen::Aspect() <= tooWideRatio) {
        return;
    }
    engine::RectTransform& target = *targetRectTransform;
    // Taken on the first run only, or each further run would push the rectangle lower.
    _authoredY = _authoredY.value_or(target.AnchoredPosition().y);
    const float height = newRectHeight * engine::Screen::Height() / canvas->ScaleFactor();
    target.SetSize({target.Size().x, height});
    // A height of 400 with a pivot of 0.5 lowers the pivot by 200, which puts the top edge at the
    // authored y.
    target.SetAnchoredPosition({target.AnchoredPosition().x, *_authoredY - height * (1 - target.Pivot().y)});
}

}  // namespace common
