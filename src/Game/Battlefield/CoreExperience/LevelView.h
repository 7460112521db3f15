#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace battlefield {

/// The caption of the experience bar.
class LevelView final : public engine::Component {
private:
    void WhenEnabled() override;
    void FirstUpdate() override;
    void Refresh();

    engine::Ref<ui::Text> levelText;
    std::string levelMaxFormat = "Lvl: {0}/{1}";
    std::string levelSingleFormat = "Lvl: {0}";  // while the number of waves is not known

    ENGINE_FIELDS(LevelView, levelText, levelMaxFormat, levelSingleFormat)
};

}  // namespace battlefield
