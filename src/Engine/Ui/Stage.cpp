/*
 * Flattens the object trees under the root canvases into one list of placed widgets, and paints
 * that list when the render system raises its overlay event. Collect walks each tree, passing the
 * appearance down by value, so a change reaches an object's descendants but not its siblings.
 * Widgets then sorts by order, and the list is built anew on each call.
 */
#include "Engine/Ui/Stage.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Render/RenderSystem.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Painter.h"

namespace ui {
namespace {

void Collect(const engine::SceneObject& object, Appearance appearance, std::vector<PlacedWidget>& placed) {
    if (!object.IsActive() || !object.HasRect()) {
        return;
    }
    const std::size_t first = placed.size();
    for (const auto& component : object.ComponentList()) {
        if (auto* widget = dynamic_cast<Widget*>(component.get()); widget && widget->IsLive()) {
            widget->Modify(appearance);
            placed.push_back({.widget = widget});
        }
    }
    if (!appearance.visible) {
        // Any component can make the object invisible, even after others were added, so all of
        // this object's entries are taken back and its children are skipped.
        placed.resize(first);
        return;
    }
    // A second pass, because each live widget on the object may change the appearance, and all of
    // them must get the final one.
    for (std::size_t i = first; i < placed.size(); ++i) {
        placed[i].appearance = appearance;
        placed[i].toScreen = appearance.motion * LocalToScreen(object.GetTransform());
    }
    for (const auto& child : object.ChildList()) {
        Collect(*child, appearance, placed);
    }
}

}  // namespace

bool PlacedWidget::IsHit(engine::Vec2 screenPoint) const {
    if (!appearance.takesTouches || (appearance.clip && !appearance.clip->Contains(screenPoint))) {
        return false;
    }
    const std::optional<engine::Vec2> local = Unplace(toScreen, screenPoint);
    // A point that cannot be brought into local units counts as a miss.
    return local && widget->IsHit(*local);
}

engine::Rect PlacedWidget::VisibleRect() const {
    const engine::Rect screen{{0, 0}, engine::Screen::Size()};
    const engine::Rect bounds = BoundsOf(widget->GetRect().LocalRect(), toScreen);
    // Without a clip the screen stands in for it, which changes nothing.
    return bounds.Intersection(screen).Intersection(appearance.clip.value_or(screen));
}

Stage::Stage() {
    engine::Single<engine::RenderSystem>().overlay.Subscribe(this, &Stage::Draw);
}

void Stage::Add(Canvas& canvas) {
    _canvases.emplace_back(canvas);
}

void Stage::Remove(const Canvas& canvas) {
    std::erase_if(_canvases, [&](const engine::Ref<Canvas>& other) { return other == &canvas; });
}

std::vector<PlacedWidget> Stage::Widgets() const {
    std::vector<PlacedWidget> placed;
    for (const engine::Ref<Canvas>& canvas : _canvases) {
        // Other canvases are not starting points, as a widget reached from two of them would be
        // listed twice.
        if (canvas->IsRoot()) {
            Collect(canvas->Owner(), {}, placed);
        }
    }
    const auto order = [](const PlacedWidget& entry) { return entry.appearance.order; };
    if (!std::ranges::is_sorted(placed, {}, order)) {
        // Must be stable, to keep parents before children within an order: 0, 5, 0 becomes 0, 0, 5
        // with both zeros in tree order.
        std::ranges::stable_sort(placed, {}, order);
    }
    return placed;
}

void Stage::Draw(engine::DrawList& list) const {
    for (const auto& [widget, appearance, toScreen] : Widgets()) {
        // Skips before the clip is pushed, so that each push meets its pop.
        if (appearance.tint.a <= 0 || (appearance.clip && appearance.clip->IsEmpty())) {
            continue;
        }
        if (appearance.clip) {
            list.PushClip(*appearance.clip);
        }
        Painter painter(list, toScreen, appearance.tint);
        engine::Guarded([&] { widget->Draw(painter); });
        if (appearance.clip) {
            list.PopClip();
        }
    }
}

}  // namespace ui
