#pragma once

#include <string>

#include "Engine/Core/Registry.h"
#include "Engine/Core/Screen.h"
#include "Engine/Ui/Input.h"
#include "Support/EngineTest.h"

namespace support {

/// A canvas on a screen of the design's size, so that units are pixels, and a finger to work it with.
class UiTest : public EngineTest {
protected:
    UiTest() { engine::Screen::Resize({1080, 1920}); }

    /// Makes the canvas from its children's JSON, and lets it settle.
    void Build(const std::string& children) {
        canvas = Spawn(R"({"name": "Canvas", "rect": {}, "ui::Canvas": {}, "children": [)" + children + "]}");
        Step();
    }

    engine::SceneObject& Named(std::string_view name) const { return *FindUnder(*canvas, name); }

    template <class T>
    T& The(std::string_view name) const {
        return *Named(name).Get<T>();
    }

    engine::Rect RectOf(std::string_view name) const { return Named(name).GetRect().WorldRect(); }

    void Press(engine::Vec2 point, int finger = 0) {
        input.PointerDown(finger, point);
        Step();
    }

    void Lift(engine::Vec2 point, int finger = 0) {
        input.PointerUp(finger, point);
        Step();
    }

    void TapAt(engine::Vec2 point) {
        Press(point);
        Lift(point);
    }

    void Tap(std::string_view name) { TapAt(RectOf(name).Center()); }

    /// Moves over ten frames, then rests for so many more before lifting.
    void Drag(engine::Vec2 from, engine::Vec2 to, int restingFrames = 30) {
        Press(from);
        for (int i = 1; i <= 10; ++i) {
            input.PointerMove(0, engine::Lerp(from, to, i / 10.f));
            Step();
        }
        Step(restingFrames);
        Lift(to);
    }

    ui::Input& input = engine::Single<ui::Input>();
    /// An owner for a test's subscriptions.
    engine::Object listener;
    engine::Ref<engine::SceneObject> canvas;

private:
    static engine::Ref<engine::SceneObject> FindUnder(engine::SceneObject& top, std::string_view name) {
        for (const auto& child : top.ChildList()) {
            if (const auto found = FindUnder(*child, name)) {
                return found;
            }
        }
        return top.Name() == name ? &top : nullptr;
    }
};

MATCHER_P4(IsRect, left, bottom, right, top, "") {
    *result_listener << "it is " << arg.min.x << ", " << arg.min.y << ", " << arg.max.x << ", " << arg.max.y;
    return glm::distance(arg.min, engine::Vec2(left, bottom)) < 0.1f &&
           glm::distance(arg.max, engine::Vec2(right, top)) < 0.1f;
}

}  // namespace support
