#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

namespace engine {

class SceneObject;
class Sprite;

/// What a clip can change. Each holds up to four numbers, its lanes.
enum class PropertyKind { Position, Rotation, Scale, Size, Tint, Alpha, Flash, Parameter, Active, Sprite };

/// What the playing clips make of one property: each lane becomes `rest * factor + offset`.
struct PropertyPose {
    glm::vec4 factor{1};
    glm::vec4 offset{0};
    const Sprite* sprite = nullptr;  // in place of the one at rest
    bool driven = false;

    bool operator==(const PropertyPose&) const = default;
};

/// One property of one object, as clips see it.
class AnimatedProperty {
public:
    /// The properties that a track on `object` reaches; several for colours, which reach down the tree.
    static std::vector<std::unique_ptr<AnimatedProperty>> Find(SceneObject& object, PropertyKind kind,
                                                               const std::string& parameter);

    virtual ~AnimatedProperty() = default;

    /// The same for all properties of one component, transform or object.
    virtual const void* OwnerIdentity() const = 0;

    /// Takes the present value as the one at rest.
    virtual void Capture() = 0;

    /// Leaves the lanes outside `lanes` to whoever else sets them.
    virtual void Write(const PropertyPose& pose, glm::bvec4 lanes) = 0;
};

}  // namespace engine
