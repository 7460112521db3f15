// What a player can see and reach in the running game. Points are pixels of a shot, from its top left.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"
#include "Engine/Scene/SceneObject.h"

namespace drive {

/// Turns a point of a shot into one of the engine's screen, whose y points up, or back.
engine::Vec2 FlipY(engine::Vec2 point);

/// The texts on screen without their tags, in drawing order, covered ones included.
std::vector<std::string> VisibleTexts();
/// Whether one of them contains `part`.
bool Sees(const std::string& part);
/// Whether an object at `path` has such a text, also where its list has scrolled it off the screen.
bool SeesIn(const std::string& path, const std::string& part);

/// Where a touch reaches the object.
std::optional<engine::Vec2> PointOn(const engine::SceneObject& object);
/// Where a touch reaches a text that contains `part`. Among several, one on a control is preferred, then one
/// that is exactly `part`, then the topmost.
std::optional<engine::Vec2> PointOnText(const std::string& part);
/// The active objects whose path is `path` or ends in "/" and `path`.
std::vector<engine::Ref<engine::SceneObject>> ObjectsAt(const std::string& path);

/// Where a touch reaches the first of them that it can reach.
std::optional<engine::Vec2> PointOnObject(const std::string& path);

/// One line of JSON: `scene`, `texts`, and `controls` with their `path`, `x` and `y`.
std::string DescribeScreen();

}  // namespace drive
