/*
 * Scales a view's content relative to the size it had when created.
 */
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"

#include "Engine/Assets/Register.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace casting {

ENGINE_REGISTER(SpellViewSizeController)

void SpellViewSizeController::WhenCreated() {
    _initialScale = viewContent->LocalScale();
}

void SpellViewSizeController::SetSizePercents(float viewSizePercents) {
    // Starts from the stored scale, not the current one, so calls do not add up: 50 percent set
    // twice takes 2 to 3, not 4.5.
    engine::Vec3 scale = _initialScale;
    for (int axis = 0; axis < 3; ++axis) {
        scale[axis] += common::MathHelpers::CalculatePercentsValue(scale[axis], viewSizePercents);
    }
    viewContent->SetLocalScale(scale);
}

}  // namespace casting
