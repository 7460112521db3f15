/*
 * Turns drags, wheel notches and elapsed time into movement of the content. The content's own
 * position is the source of truth: each step reads it as an offset, lets a ScrollAxis per
 * scrolling direction change it, and writes the result back through MoveTo. The drag handlers set
 * the state, and LateUpdate then advances the motion every frame, during a drag as well, because
 * that is when the axes measure the finger's speed.
 */
#include "Engine/Ui/ScrollView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/LayoutQueue.h"

namespace ui {
namespace {

constexpr float UnitsPerNotch = 160;

}  // namespace

ENGINE_REGISTER(ScrollView, &ScrollView::ScrollToTop)

engine::RectTransform& ScrollView::Viewport() const {
    return content->Owner().Parent()->GetRect();
}

engine::Vec2 ScrollView::NormalizedPosition() const {
    const engine::Vec2 offset = Offset();
    const engine::Vec2 overflow = Overflow();
    // Offsets count down from the top but y here counts up from the bottom: an offset of 100 out
    // of 400 gives 0.75.
    return {engine::InverseLerp(0, overflow.x, offset.x), 1 - engine::InverseLerp(0, overflow.y, offset.y)};
}

void ScrollView::SetNormalizedPosition(engine::Vec2 position) {
    // Must come before Overflow, which would otherwise be worked out from the content's size
    // before the rebuild.
    engine::Single<LayoutQueue>().FlushAround(content->Owner());
    Stop();
    MoveTo(Overflow() * engine::Vec2(engine::Clamp01(position.x), 1 - engine::Clamp01(position.y)));
}

bool ScrollView::IsHit(engine::Vec2 localPoint) const {
    return GetRect().LocalRect().Contains(localPoint);
}

bool ScrollView::WantsDrag(const PointerEvent& event) const {
    const engine::Vec2 way = glm::abs(event.position - event.pressPosition);
    // The longer way decides, and a tie counts as vertical.
    return Scrolls(way.x > way.y ? 0 : 1);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
    if (_locked) {
        return;
    }
    _dragged = true;
    // Goes back to where the finger was before this event, so that its first move is part of the
    // drag.
    _grabPoint = ScreenToLocal(Viewport(), event.position - event.delta);
    MoveAxes([](ScrollAxis& axis, int) { axis.Grab(); });
    dragStarted.Raise();
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (_dragged) {
        // The x is negated because the horizontal offset grows as the content moves left, while
        // the vertical one grows as it moves up.
        const engine::Vec2 pulled =
            (ScreenToLocal(Viewport(), event.position) - _grabPoint) * engine::Vec2(-1, 1);
        MoveAxes([&](ScrollAxis& axis, int index) { axis.Drag(pulled[index]); });
    }
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    LetGo();
}

void ScrollView::OnWheel(float notches) {
    if (_locked) {
        return;
    }
    Stop();
    // From an offset of 200 one notch leads to 40, and a second one stops at 0.
    MoveTo(glm::clamp(Offset() - notches * UnitsPerNotch, engine::Vec2(0), Overflow()));
}

void ScrollView::LateUpdate() {
    MoveAxes([](ScrollAxis& axis, int) { axis.Advance(engine::Time::UnscaledDelta()); });
}

void ScrollView::WhenDisabled() {
    LetGo();
    Stop();
}

void ScrollView::LetGo() {
    _dragged = false;
    for (ScrollAxis& axis : _axes) {
        axis.Release();
    }
}

void ScrollView::Stop() {
    for (ScrollAxis& axis : _axes) {
        axis.Stop();
    }
}

engine::Rect ScrollView::ContentBounds() const {
    const engine::Vec2 origin(content->LocalPosition());
    const engine::Vec2 scale(content->LocalScale());
    return {origin + content->LocalRect().min * scale, origin + content->LocalRect().max * scale};
}

engine::Vec2 ScrollView::Offset() const {
    const engine::Rect window = Viewport().LocalRect();
    const engine::Rect bounds = ContentBounds();
    // With the window's top at 600 and the content's top at 700, the vertical offset is 100.
    return {window.min.x - bounds.min.x, bounds.max.y - window.max.y};
}

engine::Vec2 ScrollView::Overflow() const {
    return glm::max(ContentBounds().Size() - Viewport().Size(), 0.f);
}

void ScrollView::MoveTo(engine::Vec2 offset) {
    constexpr float Rounding = 0.01f;
    // An axis that does not scroll gets a shift of zero, whatever offset was asked for. Tiny
    // shifts are dropped, so resting content is not repositioned every frame.
    const engine::Vec2 shift = (offset - Offset()) * engine::Vec2(horizontal ? -1 : 0, vertical ? 1 : 0);
    if (glm::length(shift) > Rounding) {
        content->SetAnchoredPosition(content->AnchoredPosition() + shift);
    }
}

template <class Step>
void ScrollView::MoveAxes(Step step) {
    engine::Vec2 offset = Offset();
    for (const int index : {0, 1}) {
        if (Scrolls(index)) {
            // Measured afresh at each step, since layout or other code may have moved or resized
            // the content in between.
            _axes[index].Measure(offset[index], Overflow()[index], Viewport().Size()[index]);
            step(_axes[index], index);
            offset[index] = _axes[index].Offset();
        }
    }
    MoveTo(offset);
}

}  // namespace ui
