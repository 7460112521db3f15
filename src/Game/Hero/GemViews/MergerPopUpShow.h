#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace hero {

/// Lets a control show a popup about merging.
class MergerPopUpShow final : public engine::Component {
public:
    void ShowMergerPopUp();

private:
    std::string popup;  // a name in "templates/popups/"

    ENGINE_FIELDS(MergerPopUpShow, popup)
};

}  // namespace hero
