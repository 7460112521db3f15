#pragma once

#include "Engine/Core/Math.h"

namespace casting {

/// What a spell is cast at.
class ITarget {
public:
    virtual ~ITarget() = default;

    virtual engine::Vec3 GetPosition() const = 0;
    virtual bool IsAlive() const = 0;
};

}  // namespace casting
