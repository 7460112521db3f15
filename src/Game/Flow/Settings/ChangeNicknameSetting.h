#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class TextField;
}  // namespace ui

namespace flow {

/// The settings' nickname row: one button opens the name for typing, and the other saves it as typed.
class ChangeNicknameSetting final : public engine::Component {
public:
    void OnChangeButton();
    /// Ignored while a save runs.
    void OnSaveButton();
    void SetActiveChangeMode() { SetChangeMode(true); }
    void SetNotActiveMode() { SetChangeMode(false); }

private:
    void WhenCreated() override;
    void SetChangeMode(bool isChanging);
    engine::Routine Save();

    engine::Ref<ui::TextField> inputField;
    engine::Ref<engine::RectTransform> changeButton;
    engine::Ref<engine::RectTransform> saveButton;
    engine::RoutineHandle _saving;

    ENGINE_FIELDS(ChangeNicknameSetting, inputField, changeButton, saveButton)
};

}  // namespace flow
