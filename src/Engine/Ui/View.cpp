/*
 * Finds views by id and hides the rest of a group when one of its views starts to show. No
 * register is kept: both walk the views of the scene at each call.
 */
#include "Engine/Ui/View.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Errors.h"
#include "Engine/Scene/World.h"

namespace ui {

ENGINE_REGISTER(View)

engine::Ref<View> View::Named(std::string_view id) {
    for (const engine::Ref<View>& view : engine::FindAllInScene<View>(engine::Search::All)) {
        // If two views share an id, the first one found wins.
        if (view->id == id) {
            return view;
        }
    }
    throw engine::KeyNotFoundError(fmt::format("There is no view \"{}\" in the scene.", id));
}

void View::WhenVisibilityChanged(Visibility visibility) {
    // Without the check for an empty group, all views that have none would count as one group and
    // hide each other.
    if (visibility != Visibility::IsShowing || group.empty()) {
        return;
    }
    for (const engine::Ref<View>& other : engine::FindAllInScene<View>(engine::Search::All)) {
        if (other != this && other->group == group) {
            other->Hide();
        }
    }
}

}  // namespace ui
