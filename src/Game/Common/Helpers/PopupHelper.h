#pragma once

#include <string>

#include "Engine/Ui/Popup.h"

namespace common {

/// Shows a popup of "templates/popups/" by its name.
class PopupHelper {
public:
    static void ShowPopup(const std::string& popupName) { ui::Popup::Create(popupName)->Show(); }

    static void ShowPopup(const std::string& popupName, const std::string& title,
                          const std::string& message) {
        ui::Popup::Create(popupName)->SetTexts(title, message).Show();
    }
};

}  // namespace common
