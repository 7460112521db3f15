/*
 * Switches the nickname row between viewing and typing, and writes the typed name to the player
 * model. The change button opens the field, and the save button starts a routine that stores the
 * text, waits for the model to apply it, and then locks the field again.
 */
#include "Game/Flow/Settings/ChangeNicknameSetting.h"

#include "Engine/Assets/Register.h"
#include "Engine/Scene/RectTransform.h"
#include "Engine/Ui/TextField.h"
#include "Game/Boot/GameData/GameDataService.h"

namespace flow {

ENGINE_REGISTER(ChangeNicknameSetting, &ChangeNicknameSetting::OnChangeButton,
                &ChangeNicknameSetting::OnSaveButton)

void ChangeNicknameSetting::OnChangeButton() {
    SetActiveChangeMode();
    inputField->Focus();
}

void ChangeNicknameSetting::OnSaveButton() {
    // A second press during the wait would otherwise start another save.
    if (!_saving.IsRunning()) {
        _saving = Start(Save());
    }
}

void ChangeNicknameSetting::WhenCreated() {
    inputField->SetText(boot::GameDataService::Instance().Player().Nickname());
    SetNotActiveMode();
}

void ChangeNicknameSetting::SetChangeMode(bool isChanging) {
    changeButton->Owner().SetActive(!isChanging);
    saveButton->Owner().SetActive(isChanging);
    inputField->SetInteractable(isChanging);
}

engine::Routine ChangeNicknameSetting::Save() {
    boot::PlayerModel& player = boot::GameDataService::Instance().Player();
    player.SetNickName(inputField->GetText());
    co_await player.ApplyChanges();
    // Comes after the await, so the row stays in typing mode while the change is applied.
    SetNotActiveMode();
    inputField->ReleaseFocus();
}

}  // namespace flow
