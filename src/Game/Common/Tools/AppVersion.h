#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}

namespace common {

/// Writes the game's version into a text.
class AppVersion final : public engine::Component {
private:
    void FirstUpdate() override;

    engine::Ref<ui::Text> text;

    ENGINE_FIELDS(AppVersion, text)
};

}  // namespace common
