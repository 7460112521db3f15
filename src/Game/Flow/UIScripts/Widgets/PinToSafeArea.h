#pragma once

#include "Engine/Scene/Component.h"

namespace flow {

/// Pulls a rectangle that fills the screen in to the safe area, once. An edge that is not pinned keeps its
/// authored margin.
class PinToSafeArea final : public engine::Component {
public:
    void ApplySafeArea();
    bool Complete() const { return _complete; }

private:
    void FirstUpdate() override { ApplySafeArea(); }

    bool pinTop = true;
    bool pinBottom = true;
    bool _complete = false;

    ENGINE_FIELDS(PinToSafeArea, pinTop, pinBottom)
};

}  // namespace flow
