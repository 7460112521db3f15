/*
 * Answers from the player's record when it holds a decision, and otherwise puts up the game's own
 * view and waits for a tap. A stored answer goes straight to RequestComplete, while a new one goes
 * through ApplyAnswer, which also saves it.
 */
#include "Game/Boot/ContextScreen/AndroidContextScreenController.h"

#include "Engine/Assets/Register.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace boot {

ENGINE_REGISTER(AndroidContextScreenView, &AndroidContextScreenView::AllowTap,
                &AndroidContextScreenView::DeniedTap)
ENGINE_REGISTER(AndroidContextScreenController)

void AndroidContextScreenController::ShowContextScreenIfNeed() {
    switch (GameDataService::Instance().Player().ConsentPermissionStatus()) {
        case PermissionStatus::Denied:
            return RequestComplete(false);
        case PermissionStatus::Allowed:
            return RequestComplete(true);
        case PermissionStatus::NotDetermined:
            return Ask();
    }
    // Reached only when the status holds a number outside the enum. Nothing is reported then, so
    // the caller has to handle the exception.
    throw engine::ArgumentOutOfRangeError("ConsentPermissionStatus");
}

void AndroidContextScreenController::Ask() {
    const engine::Ref<AndroidContextScreenView> view = androidContextScreenViewTemplate.Instantiate();
    view->UserResponse.Subscribe(this, [this, view](bool allowed) {
        // The view lasts to the end of the frame, and the services start on the first answer.
        view->UserResponse.Unsubscribe(this);
        view->Owner().Destroy();
        ApplyAnswer(allowed);
    });
}

}  // namespace boot
