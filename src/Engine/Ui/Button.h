#pragma once

#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Ui/Control.h"

namespace ui {

/// Raises `clicked` when tapped. JSON can bind that to methods, so `"clicked": ["Hide"]` closes its window.
class Button final : public Control {
public:
    engine::Event<> clicked;

private:
    void WhenClicked(const PointerEvent& event) override;

    std::string opensView;  // the id of a view to show, which may lie in another template

    ENGINE_FIELDS(Button, clicked, opensView)
};

}  // namespace ui
