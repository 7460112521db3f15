#pragma once

#include "Engine/Core/Object.h"

namespace engine {

class Animator;

/// Code attached to a state. All animators of a state machine share it, so it keeps nothing about them.
class StateBehaviour : public Object {
public:
    virtual void OnStateExit(Animator& animator) = 0;
};

}  // namespace engine
