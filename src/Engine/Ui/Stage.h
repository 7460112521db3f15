#pragma once

#include <vector>

#include "Engine/Ui/Widget.h"

namespace engine {
class DrawList;
}

namespace ui {

class Canvas;

/// A widget as it stands on screen at this moment. Good until the scene next changes.
struct PlacedWidget {
    bool IsHit(engine::Vec2 screenPoint) const;

    /// The part of the screen that its rectangle covers, after clipping.
    engine::Rect VisibleRect() const;

    Widget* widget;
    Appearance appearance;
    engine::Affine2 toScreen;
};

/// Knows the live canvases and draws them over the world. Drawing and hit-testing share its one list, so a
/// touch always lands on what is seen.
class Stage final : public engine::Object {
public:
    Stage();

    void Add(Canvas& canvas);
    void Remove(const Canvas& canvas);

    /// The widgets of everything that is shown, in drawing order.
    std::vector<PlacedWidget> Widgets() const;

private:
    void Draw(engine::DrawList& list) const;

    std::vector<engine::Ref<Canvas>> _canvases;
};

}  // namespace ui
