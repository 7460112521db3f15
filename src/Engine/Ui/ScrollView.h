#pragma once

#include <array>

#include "Engine/Core/Event.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/PointerEvent.h"
#include "Engine/Ui/ScrollAxis.h"

namespace ui {

/// Clips to its rectangle and lets the player drag `content` inside the content's parent, the viewport. It
/// coasts and springs back on real time.
class ScrollView final : public Clip, public IDragHandler {
public:
    engine::RectTransform& Content() const { return *content; }
    engine::RectTransform& Viewport() const;
    bool IsHorizontal() const { return horizontal; }
    bool IsVertical() const { return vertical; }
    bool IsDragged() const { return _dragged; }
    /// Locked, it ignores new drags and the wheel; code can still move it.
    void SetLocked(bool locked) { _locked = locked; }

    /// (0, 0) shows the content's bottom left and (1, 1) its top right. Content that fits rests at (0, 1).
    engine::Vec2 NormalizedPosition() const;
    /// Lays the content out first, and stops any coasting. An axis that does not scroll is left alone.
    void SetNormalizedPosition(engine::Vec2 position);
    void ScrollToTop() { SetNormalizedPosition({0, 1}); }

    bool IsHit(engine::Vec2 localPoint) const override;
    void OnDragPossible(const PointerEvent&) override { Stop(); }
    bool WantsDrag(const PointerEvent& event) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnWheel(float notches) override;

    engine::Event<> dragStarted;

private:
    void LateUpdate() override;
    void WhenDisabled() override;
    void LetGo();
    void Stop();
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    engine::Rect ContentBounds() const;
    /// How far the content has moved left and up from its start, and how far it can.
    engine::Vec2 Offset() const;
    engine::Vec2 Overflow() const;
    void MoveTo(engine::Vec2 offset);
    template <class Step>
    void MoveAxes(Step step);

    engine::Ref<engine::RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    std::array<ScrollAxis, 2> _axes;
    engine::Vec2 _grabPoint{0, 0};
    bool _dragged = false;
    bool _locked = false;

    ENGINE_FIELDS(ScrollView, content, horizontal, vertical, dragStarted)
};

}  // namespace ui
