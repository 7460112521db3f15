#pragma once

#include "Engine/Scene/Component.h"

namespace flow {

class RectAnchorsSwitcher;

/// Sits on the main screen's settings window, and gives it its first layout.
class MetaSettingsPopUp final : public engine::Component {
private:
    void WhenCreated() override;

    engine::Ref<RectAnchorsSwitcher> anchorsSwitcher;

    ENGINE_FIELDS(MetaSettingsPopUp, anchorsSwitcher)
};

}  // namespace flow
