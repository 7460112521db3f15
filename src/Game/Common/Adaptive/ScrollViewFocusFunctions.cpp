/*
 * Works out the normalised scroll position that brings a point or an item to the middle of the
 * viewport, and applies it at once or over time. An item is first reduced to the centre of its
 * rectangle, so both kinds share one calculation. The animated forms work out their goal once,
 * before the first step, and do not follow content that changes during the scroll.
 */
#include "Game/Common/Adaptive/ScrollViewFocusFunctions.h"

#include "Engine/Core/Time.h"
#include "Engine/Ui/Layout.h"
#include "Engine/Ui/ScrollView.h"

namespace common {

engine::Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const ui::ScrollView& scrollView,
                                                                      engine::Vec2 focusPoint) {
    const engine::Vec2 scale(scrollView.Content().LocalScale());
    const engine::Vec2 viewport = scrollView.Viewport().Size();
    // The length by which the content exceeds the viewport, which is the distance that a
    // normalised position from 0 to 1 covers.
    const engine::Vec2 overflow = scrollView.Content().Size() * scale - viewport;
    const engine::Vec2 offset = focusPoint * scale - viewport * 0.5f;
    engine::Vec2 position = scrollView.NormalizedPosition();
    // Content that fits in the viewport is skipped, which also keeps the division from meeting a
    // zero.
    if (scrollView.IsHorizontal() && overflow.x > 0) {
        // With content 1000 wide and a viewport of 400, a point at 500 gives (500 - 200) / 600 =
        // 0.5. A point at 100 gives a negative value, clamped to 0, so the view rests at the edge
        // instead of centring the point.
        position.x = engine::Clamp01(offset.x / overflow.x);
    }
    if (scrollView.IsVertical() && overflow.y > 0) {
        position.y = engine::Clamp01(offset.y / overflow.y);
    }
    return position;
}

engine::Vec2 ScrollViewFocusFunctions::CalculateFocusedScrollPosition(const ui::ScrollView& scrollView,
                                                                      const engine::RectTransform& item) {
    engine::RectTransform& content = scrollView.Content();
    ui::RebuildLayout(content);  // a list that was filled in this frame has no places yet
    const engine::Vec2 center(content.ToLocal(item.ToWorld({item.LocalRect().Center(), 0})));
    // Local coordinates start at the pivot, so the corner is subtracted: a centre at -50 in
    // content that begins at -200 lies 150 from the corner.
    return CalculateFocusedScrollPosition(scrollView, center - content.LocalRect().min);
}

void ScrollViewFocusFunctions::FocusAtPoint(ui::ScrollView& scrollView, engine::Vec2 focusPoint) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, focusPoint));
}

void ScrollViewFocusFunctions::FocusOnItem(ui::ScrollView& scrollView, const engine::RectTransform& item) {
    scrollView.SetNormalizedPosition(CalculateFocusedScrollPosition(scrollView, item));
}

engine::Routine ScrollViewFocusFunctions::FocusAtPointCoroutine(engine::Ref<ui::ScrollView> scrollView,
                                                                engine::Vec2 focusPoint, float speed) {
    co_await LerpToScrollPositionCoroutine(scrollView,
                                           CalculateFocusedScrollPosition(*scrollView, focusPoint), speed);
}

engine::Routine ScrollViewFocusFunctions::FocusOnItemCoroutine(engine::Ref<ui::ScrollView> scrollView,
                                                               engine::Ref<engine::RectTransform> item,
                                                               float speed) {
    co_await LerpToScrollPositionCoroutine(scrollView, CalculateFocusedScrollPosition(*scrollView, *item),
                                           speed);
}

engine::Routine ScrollViewFocusFunctions::LerpToScrollPositionCoroutine(
    engine::Ref<ui::ScrollView> scrollView, engine::Vec2 targetNormalizedPos, float speed) {
    const engine::Vec2 start = scrollView->NormalizedPosition();
    // Unscaled time keeps the scroll going while game time is slowed or paused. The speed must be
    // above zero, or the loop does not end.
    for (float t = 0; t < 1; t += speed * engine::Time::UnscaledDelta()) {
        // Eases out: at t = 0.5 the blend is already 0.75, so the scroll starts fast and settles
        // gently.
        scrollView->SetNormalizedPosition(engine::Lerp(start, targetNormalizedPos, 1 - (1 - t) * (1 - t)));
        co_await engine::NextFrame{};
    }
    // The loop ends without drawing t = 1, so the exact goal is set here.
    scrollView->SetNormalizedPosition(targetNormalizedPos);
}

}  // namespace common
