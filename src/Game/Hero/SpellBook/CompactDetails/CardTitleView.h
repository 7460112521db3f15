#pragma once

#include "Engine/Core/Color.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace hero {

class SpellCard;

/// The name and level at the top of the compact details window.
class CardTitleView final : public engine::Component {
public:
    void Setup(const SpellCard& spellCard, bool upgradeAvailable);

private:
    engine::Ref<ui::Text> titleField;
    engine::Ref<ui::Text> levelField;
    engine::Color upgradeTextColor;
    engine::Ref<engine::SceneObject> upgradeIcon;

    ENGINE_FIELDS(CardTitleView, titleField, levelField, upgradeTextColor, upgradeIcon)
};

}  // namespace hero
