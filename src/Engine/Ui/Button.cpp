/*
 * Answers a tap by showing the view that `opensView` names, if any, before raising `clicked`.
 */
#include "Engine/Ui/Button.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/View.h"

namespace ui {

ENGINE_REGISTER(Button)

void Button::WhenClicked(const PointerEvent&) {
    if (!opensView.empty()) {
        View::Named(opensView)->Show();
    }
    clicked.Raise();
}

}  // namespace ui
