#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace bonuses {
class BonusController;
}  // namespace bonuses

namespace flow {

class CoreGiveUpButton;

/// Sits on the settings popup of a match.
class SettingsPopUp final : public engine::Component {
public:
    void SetDisabledGiveUpButton();

private:
    engine::Ref<CoreGiveUpButton> giveUpButton;

    ENGINE_FIELDS(SettingsPopUp, giveUpButton)
};

/// Opens that popup, and holds the battle for as long as it shows.
class SettingsPopUpShow final : public engine::Component {
public:
    void ShowSettingsPopUp();

private:
    std::string popup;  // its name in "templates/popups/"
    bool isDisabledGiveUpButton = false;
    engine::Ref<bonuses::BonusController> bonusController;  // whose window may hold the battle too

    ENGINE_FIELDS(SettingsPopUpShow, popup, isDisabledGiveUpButton, bonusController)
};

}  // namespace flow
