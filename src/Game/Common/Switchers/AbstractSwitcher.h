#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace common {

/// Something with two looks.
class IViewSwitcher {
public:
    virtual ~IViewSwitcher() = default;

    virtual void SetFirst() = 0;
    virtual void SetSecond() = 0;

    void Switch(bool first) { first ? SetFirst() : SetSecond(); }
};

/// The base of the authored two-state switchers, with which a view changes its look without knowing how.
class AbstractSwitcher : public engine::Component, public IViewSwitcher {};

/// Gives each switcher its first or its second look.
inline void SwitchAll(const std::vector<engine::Ref<AbstractSwitcher>>& switchers, bool first) {
    for (const engine::Ref<AbstractSwitcher>& switcher : switchers) {
        switcher->Switch(first);
    }
}

}  // namespace common
