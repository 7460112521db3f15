#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {

/// Shows a `Health`, which tells it of every change.
class HealthView : public engine::Component {
public:
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual void Setup(int maxHealth) = 0;
    virtual void Refresh(int currentHealth, int previousHealth) = 0;
};

}  // namespace battlefield
