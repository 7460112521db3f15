#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Helpers/UIExtensions.h"

namespace ui {
class Container;
class HoleMask;
class ScrollView;
}  // namespace ui

namespace tutorial {

/// How near a pointing hand may come to the edges of the screen.
inline constexpr common::ScreenPadding HandPadding{30, 30, 30, 30};

/// Asks for a tap on one interface element: it shades all else, and a hand laid out in the mask's hole points
/// at the target.
class UIHardPointer final : public engine::Component {
public:
    /// The target takes its own tap through the hole, unless `tapOnAntPlace` lets a tap anywhere count. The
    /// hand is moved inside the screen's edges, unless they are to be ignored.
    void Focus(engine::Ref<engine::RectTransform> rectTransform, bool tapOnAntPlace, bool hideHandPointer,
               bool ignoreScreenBounds);
    void Unfocus();

    /// What it points at, or an empty link.
    engine::Ref<engine::RectTransform> Target() const { return _target; }

    void OnTap() { OnHoverTap.Raise(); }

    /// The tap anywhere.
    engine::Event<> OnHoverTap;

private:
    void SetTarget(engine::Ref<engine::RectTransform> target);

    engine::Ref<ui::HoleMask> mask;
    engine::Ref<ui::Container> uiContainer;
    engine::Ref<engine::RectTransform> hand;  // its pivot is the fingertip, and its first child the picture
    engine::Ref<engine::SceneObject> invisibleScreen;
    engine::Ref<engine::RectTransform> _target;
    engine::Ref<ui::ScrollView> _lockedList;

    ENGINE_FIELDS(UIHardPointer, mask, uiContainer, hand, invisibleScreen)
};

}  // namespace tutorial
