#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

/// A unit's ability that other code can switch off for the rest of a life.
class SwitchableComponent : public engine::Component {
public:
    /// These two switch the ability, not the component.
    virtual bool IsEnabled() const = 0;
    virtual void SetEnabled(bool isEnabled) = 0;
};

}  // namespace battlefield
