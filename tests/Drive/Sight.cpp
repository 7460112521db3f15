/*
 * Answers what is on the screen and where it can be touched, by text or by object path. The
 * engine's points are y up; the points returned from here are y down, as in a shot, so they can go
 * straight to the driver. An empty optional means that nothing suitable can be reached.
 */
#include "Drive/Sight.h"

#include <algorithm>

#include "Engine/Core/Json.h"
#include "Engine/Core/Screen.h"
#include "Engine/Scene/Scenes.h"
#include "Engine/Scene/World.h"
#include "Engine/Ui/Control.h"
#include "Engine/Ui/HitTest.h"
#include "Engine/Ui/Text.h"

namespace drive {
namespace {

using engine::Json;

struct SeenText {
    engine::Ref<ui::Text> element;
    std::string text;
};

std::vector<SeenText> SeenTexts() {
    std::vector<SeenText> seen;
    for (const auto& element : ui::VisibleElements()) {
        if (const auto text = element.As<ui::Text>()) {
            seen.push_back({text, text->VisibleText()});
        }
    }
    std::erase_if(seen, [](const SeenText& one) { return one.text.empty(); });
    return seen;
}

void CollectBelow(const std::vector<std::shared_ptr<engine::SceneObject>>& objects, const std::string& above,
                  const std::string& ending, std::vector<engine::Ref<engine::SceneObject>>& found) {
    for (const auto& object : objects) {
        // An inactive object hides everything below it, so its children are not searched. Objects
        // below a match are searched too, and a parent is found before its children.
        if (object->IsActive()) {
            const std::string path = above + "/" + object->Name();
            if (path.ends_with(ending)) {
                found.push_back(object);
            }
            CollectBelow(object->ChildList(), path, ending, found);
        }
    }
}

}  // namespace

engine::Vec2 FlipY(engine::Vec2 point) {
    // The flip is its own inverse: on a screen 1080 high, y 200 becomes 880, and 880 becomes 200
    // again.
    return {point.x, engine::Screen::Height() - point.y};
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    for (SeenText& seen : SeenTexts()) {
        texts.push_back(std::move(seen.text));
    }
    return texts;
}

bool Sees(const std::string& part) {
    // The part has to lie within a single text, and case counts.
    return std::ranges::any_of(VisibleTexts(),
                               [&](const auto& text) { return text.find(part) != text.npos; });
}

bool SeesIn(const std::string& path, const std::string& part) {
    return std::ranges::any_of(ObjectsAt(path), [&](const auto& object) {
        return std::ranges::any_of(object->template GetAllInChildren<ui::Text>(), [&](const auto& text) {
            return text->VisibleText().find(part) != std::string::npos;
        });
    });
}

std::optional<engine::Vec2> PointOn(const engine::SceneObject& object) {
    const auto point = ui::ReachablePoint(object);
    return point ? std::optional(FlipY(*point)) : std::nullopt;
}

std::optional<engine::Vec2> PointOnText(const std::string& part) {
    std::optional<engine::Vec2> best;
    std::pair<bool, bool> bestRank;
    for (const auto& [element, text] : SeenTexts()) {
        const engine::SceneObject& object = element->Owner();
        const auto point = text.find(part) != text.npos ? PointOn(object) : std::nullopt;
        // A text inside a control beats one outside, and only then does an exact match beat a
        // partial one. Looking for "Play", a button with "Play again" ranks (true, false) and wins
        // over a plain heading "Play" with (false, true).
        const std::pair rank(static_cast<bool>(object.GetInParents<ui::Control>()), text == part);
        // The comparison must allow equality, because a partial match outside any control has the
        // same rank as the initial value. It also means that the last of equals wins.
        if (point && rank >= bestRank) {
            best = point;
            bestRank = rank;
        }
    }
    return best;
}

std::vector<engine::Ref<engine::SceneObject>> ObjectsAt(const std::string& path) {
    std::vector<engine::Ref<engine::SceneObject>> found;
    // The slash in front makes the path match whole names: "Play" finds "/Menu/Play" but not
    // "/Menu/AutoPlay".
    CollectBelow(engine::Single<engine::World>().Roots(), "", "/" + path, found);
    return found;
}

std::optional<engine::Vec2> PointOnObject(const std::string& path) {
    // Several objects may share the path, so covered ones are passed over until one can be
    // touched.
    for (const auto& object : ObjectsAt(path)) {
        if (const auto point = PointOn(*object)) {
            return point;
        }
    }
    return std::nullopt;
}

std::string DescribeScreen() {
    const std::vector<std::string> texts = VisibleTexts();
    Json::Array controls;
    for (const auto& [object, point] : ui::ReachableControls()) {
        // Flipped like the other points, so that the coordinates agree with what a shot shows.
        const engine::Vec2 inShot = FlipY(point);
        controls.push_back(Json::Members{{"path", object->Path()},
                                         {"x", engine::RoundToInt(inShot.x)},
                                         {"y", engine::RoundToInt(inShot.y)}});
    }
    return Json(Json::Members{{"scene", engine::Scenes::ActiveName()},
                              {"texts", Json::Array(texts.begin(), texts.end())},
                              {"controls", std::move(controls)}})
        .Dump();
}

}  // namespace drive
