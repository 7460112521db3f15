/*
 * Finds what a touch lands on and, the other way round, a point at which a touch reaches an
 * object. The UI queries read the Stage's widgets, which come in drawing order, so the topmost is
 * the last one hit. The world is asked only where no widget is hit. The searches for a reachable
 * point try a grid of points over a widget's visible part and check what is on top at each.
 */
#include "Engine/Ui/HitTest.h"

#include <algorithm>

#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Physics/Collider.h"
#include "Engine/Physics/Physics.h"
#include "Engine/Render/Camera.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/Stage.h"

namespace ui {
namespace {

using Widgets = std::vector<PlacedWidget>;

// The result points into `widgets`, so the caller must keep that list alive while using it.
const PlacedWidget* TopmostAt(const Widgets& widgets, engine::Vec2 point) {
    const auto found = std::find_if(widgets.rbegin(), widgets.rend(),
                                    [&](const auto& placed) { return placed.IsHit(point); });
    return found == widgets.rend() ? nullptr : &*found;
}

engine::Ref<engine::SceneObject> HandlerOf(const PlacedWidget& placed) {
    return NearestWith<IPointerHandler>(placed.widget->Owner());
}

Hit HitWorld(engine::Vec2 point) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    if (!camera) {
        return {};
    }
    std::array<engine::RayHit, 32> buffer;
    for (const engine::RayHit& hit : engine::Physics::RaycastAll(camera->ScreenPointToRay(point), buffer)) {
        engine::SceneObject& object = hit.collider->Owner();
        // Colliders without a handler on or above them are passed over and do not block those
        // after them. At most 32 hits fit in the buffer.
        if (NearestWith<IPointerHandler>(object) || NearestWith<IDragHandler>(object)) {
            return {.object = object, .inWorld = true, .worldPoint = hit.point};
        }
    }
    return {};
}

/// The first of some points spread over the area, from the middle outwards, that passes the test.
template <class Test>
std::optional<engine::Vec2> FindPoint(const engine::Rect& area, Test passes) {
    // Up to 49 points are tried, row by row. In an area of 100 by 100 from the origin they begin
    // with (50, 50), (30, 50) and (70, 50).
    constexpr std::array Shares{0.5f, 0.3f, 0.7f, 0.1f, 0.9f, 0.02f, 0.98f};
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    for (const float y : Shares) {
        for (const float x : Shares) {
            if (const engine::Vec2 point = area.min + area.Size() * engine::Vec2(x, y); passes(point)) {
                return point;
            }
        }
    }
    return std::nullopt;
}

std::optional<engine::Vec2> ReachInWorld(const engine::SceneObject& object) {
    const engine::Ref<engine::Camera> camera = engine::Camera::Main();
    const engine::Rect screen{{0, 0}, engine::Screen::Size()};
    for (const engine::Ref<engine::Collider>& collider : object.GetAllInChildren<engine::Collider>()) {
        const engine::Vec2 point =
            camera ? camera->WorldToScreenPoint(collider->GetBounds().Center()) : screen.max;
        // Only the center of each collider's bounds is tried. The full HitTest makes a widget in
        // front of it count as cover.
        const Hit hit = screen.Contains(point) ? HitTest(point) : Hit{};
        if (hit.object && hit.object->IsWithin(object)) {
            return point;
        }
    }
    return std::nullopt;
}

}  // namespace

Hit HitTest(engine::Vec2 screenPoint) {
    const Widgets widgets = engine::Single<Stage>().Widgets();
    if (const PlacedWidget* top = TopmostAt(widgets, screenPoint)) {
        // A widget that is not interactable still wins here, so the touch is swallowed and does
        // not fall through to the world.
        return {.object = top->widget->Owner(), .interactable = top->appearance.interactable};
    }
    return HitWorld(screenPoint);
}

std::vector<engine::Ref<Widget>> RaycastUi(engine::Vec2 screenPoint) {
    std::vector<engine::Ref<Widget>> hits;
    for (const PlacedWidget& placed : engine::Single<Stage>().Widgets()) {
        if (placed.IsHit(screenPoint)) {
            // Putting each at the front turns the drawing order into topmost first.
            hits.emplace(hits.begin(), placed.widget);
        }
    }
    return hits;
}

std::vector<engine::Ref<Element>> VisibleElements() {
    std::vector<engine::Ref<Element>> elements;
    for (const PlacedWidget& placed : engine::Single<Stage>().Widgets()) {
        auto* element = dynamic_cast<Element*>(placed.widget);
        // Both its own alpha and the tint from its surroundings must leave something to see.
        if (element && element->GetColor().a * placed.appearance.tint.a > 0 &&
            !placed.VisibleRect().IsEmpty()) {
            elements.emplace_back(element);
        }
    }
    return elements;
}

std::optional<engine::Vec2> ReachablePoint(const engine::SceneObject& object) {
    if (!object.HasRect()) {
        return ReachInWorld(object);
    }
    const Widgets widgets = engine::Single<Stage>().Widgets();
    // For a label on a button this is the button, whose other parts may then take the touch on its
    // behalf.
    const auto handler = NearestWith<IPointerHandler>(object.GetRect().Owner());
    for (const PlacedWidget& part : widgets) {
        if (!part.widget->Owner().IsWithin(object) || !part.appearance.interactable) {
            continue;
        }
        const auto point = FindPoint(part.VisibleRect(), [&](engine::Vec2 candidate) {
            const PlacedWidget* top = TopmostAt(widgets, candidate);
            // Whatever part is on top, the tap ends at the same handler.
            if (top && handler && HandlerOf(*top) == handler) {
                return true;
            }
            // Both pointers lie in `widgets`, so comparing them compares the drawing order. A
            // `top` before `part` means that `part` takes no touch itself and that nothing above
            // it does either.
            const bool isUncovered = !top || top <= &part || top->widget->Owner().IsWithin(object);
            // Being uncovered is not enough for an object that is itself the handler: the touch
            // has to arrive at it, which the test above decides.
            return isUncovered && handler != &object;
        });
        if (point) {
            return point;
        }
    }
    return std::nullopt;
}

std::vector<ReachableControl> ReachableControls() {
    const Widgets widgets = engine::Single<Stage>().Widgets();
    std::vector<ReachableControl> controls;
    for (const PlacedWidget& placed : widgets) {
        const engine::Ref<engine::SceneObject> handler = HandlerOf(placed);
        // Null for a handler that is not a Control. Such a handler is still listed.
        const auto* control = handler ? FindEnabled<Control>(*handler) : nullptr;
        // A handler is listed once, with the first of its widgets that yields a point. One that
        // yields none leaves the chance to a later widget.
        if (!handler || !placed.appearance.interactable || (control && !control->IsInteractable()) ||
            std::ranges::count(controls, handler, &ReachableControl::object) > 0) {
            continue;
        }
        const auto point = FindPoint(placed.VisibleRect(), [&](engine::Vec2 candidate) {
            // IsHit comes first because it guarantees that TopmostAt finds at least `placed`, so
            // its result can be dereferenced.
            return placed.IsHit(candidate) && HandlerOf(*TopmostAt(widgets, candidate)) == handler;
        });
        if (point) {
            controls.push_back({handler, *point});
        }
    }
    return controls;
}

}  // namespace ui
