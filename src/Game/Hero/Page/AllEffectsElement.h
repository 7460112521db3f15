#pragma once

#include <string>
#include <vector>

#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

enum class ElementColor { Green = 0, Red = 1 };

/// One line of a list of effects: a symbol, a name, and a value that is good or bad news.
class AllEffectsElement final : public engine::Component {
public:
    void Setup(engine::Sprite sprite, std::string titleText, std::string valueText, ElementColor color);

private:
    engine::Ref<ui::Image> icon;
    engine::Ref<ui::Text> title;
    engine::Ref<ui::Text> value;
    std::vector<engine::Ref<common::AbstractSwitcher>> greenRedValueSwitchers;

    ENGINE_FIELDS(AllEffectsElement, icon, title, value, greenRedValueSwitchers)
};

}  // namespace hero
