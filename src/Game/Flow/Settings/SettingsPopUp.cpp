/*
 * Creates a match's settings popup by name, can disable its give-up button, and ties the battle's
 * pause to its showing and hiding.
 */
#include "Game/Flow/Settings/SettingsPopUp.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Popup.h"
#include "Game/Bonuses/Window/BonusController.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Flow/Settings/CoreGiveUpButton.h"

namespace flow {

ENGINE_REGISTER(SettingsPopUp)
ENGINE_REGISTER(SettingsPopUpShow, &SettingsPopUpShow::ShowSettingsPopUp)

void SettingsPopUp::SetDisabledGiveUpButton() {
    giveUpButton->SetDisabled();
}

void SettingsPopUpShow::ShowSettingsPopUp() {
    const engine::Ref<ui::Popup> window = ui::Popup::Create(popup);
    // Done before Show, so the popup doesn't appear with an enabled button first.
    if (isDisabledGiveUpButton) {
        window->Owner().Get<SettingsPopUp>()->SetDisabledGiveUpButton();
    }
    // A popup is shown only once, and these subscriptions end with it.
    window->showStarted.Subscribe(
        this, [] { boot::CoreGameContext::Instance()->GameState().TimeScaleStateHolder.Pause(); });
    // Resuming goes through the bonus controller instead of lifting the pause here, as its window
    // may still need the battle held.
    window->hideStarted.Subscribe(this, [this] { bonusController->ResumeBattle(); });
    // Comes last, or showing could start before the pause is subscribed.
    window->Show();
}

}  // namespace flow
