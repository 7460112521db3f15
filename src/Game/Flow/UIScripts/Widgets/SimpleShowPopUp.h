#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace flow {

/// Shows a popup of "templates/popups/"; bind a button to it.
class SimpleShowPopUp final : public engine::Component {
public:
    void ShowPopUp();

private:
    std::string popupName;

    ENGINE_FIELDS(SimpleShowPopUp, popupName)
};

}  // namespace flow
