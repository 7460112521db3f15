#pragma once

#include "Engine/Routines/Routine.h"
#include "Engine/Scene/RectTransform.h"

namespace ui {
class ScrollView;
}

namespace common {

/// Scrolls a list to centre an item, or a point measured from the content's bottom left corner.
/// The animated forms take 1 / `speed` seconds of real time.
class ScrollViewFocusFunctions {
public:
    /// A normalised position. An axis that cannot scroll keeps the one it has.
    static engine::Vec2 CalculateFocusedScrollPosition(const ui::ScrollView& scrollView,
                                                       engine::Vec2 focusPoint);
    static engine::Vec2 CalculateFocusedScrollPosition(const ui::ScrollView& scrollView,
                                                       const engine::RectTransform& item);

    static void FocusAtPoint(ui::ScrollView& scrollView, engine::Vec2 focusPoint);
    static void FocusOnItem(ui::ScrollView& scrollView, const engine::RectTransform& item);

    static engine::Routine FocusAtPointCoroutine(engine::Ref<ui::ScrollView> scrollView,
                                                 engine::Vec2 focusPoint, float speed);
    static engine::Routine FocusOnItemCoroutine(engine::Ref<ui::ScrollView> scrollView,
                                                engine::Ref<engine::RectTransform> item, float speed);
    static engine::Routine LerpToScrollPositionCoroutine(engine::Ref<ui::ScrollView> scrollView,
                                                         engine::Vec2 targetNormalizedPos, float speed);
};

}  // namespace common
