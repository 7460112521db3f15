/*
 * Draws the restart button and reports its use through OnRestart. The button's own interactable
 * flag decides between the enabled and disabled looks, and Highlight lays the must-restart look
 * over them until the next Initialize or SetInteractable call redraws it.
 */
#include "Game/Legacy/QuestViews/HealthRestartButtonView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Container.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Common/Switchers/Switchers.h"

namespace legacy {

ENGINE_REGISTER(HealthRestartButtonView, &HealthRestartButtonView::Restart)

void HealthRestartButtonView::Initialize(bool activateRestartButtonOnlyOnWrongMove, int restartHealthCost) {
    _activateRestartButtonOnlyOnWrongMove = activateRestartButtonOnlyOnWrongMove;
    // The price is shown as a loss, so a cost of 2 reads "-2".
    restartCostField->SetText(engine::Format("-{0}", restartHealthCost));
    ShowInteractable();
}

void HealthRestartButtonView::SetViewState(RestartState state) {
    switch (state) {
        case RestartState::Disabled:
            bg->SetSprite(bgDisabled);
            break;
        case RestartState::Enabled:
            bg->SetSprite(bgEnabled);
            break;
        case RestartState::MustRestart:
            bg->SetSprite(bgMustRestart);
            break;
        default:
            throw engine::ArgumentOutOfRangeError("state");
    }
    // The must-restart state shares the enabled icon. An unknown state throws above, before the
    // icon changes.
    iconSwitcher->Switch(state != RestartState::Disabled);
}

void HealthRestartButtonView::SetInteractable(bool isInteractable) {
    uiButton->SetInteractable(isInteractable);
    ShowInteractable();
}

void HealthRestartButtonView::Highlight() {
    highlightContainer->Show();
    // Only the look changes here; whether the button can be pressed stays as it was.
    SetViewState(RestartState::MustRestart);
}

void HealthRestartButtonView::ShowInteractable() {
    SetViewState(uiButton->IsInteractable() ? RestartState::Enabled : RestartState::Disabled);
}

}  // namespace legacy
