#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace hero {

class SpellCard;

/// The side of the compact details window that tells what a spell does.
class CardDescriptionView final : public engine::Component {
public:
    void Setup(const SpellCard& spellCard);
    /// Also switches the button that leads to the other side.
    void SetShown(bool isShown);

private:
    engine::Ref<ui::Text> descriptionField;
    engine::Ref<ui::Text> manaField;
    engine::Ref<ui::Text> cooldownField;
    engine::Ref<engine::SceneObject> goToUpgradeButton;

    ENGINE_FIELDS(CardDescriptionView, descriptionField, manaField, cooldownField, goToUpgradeButton)
};

}  // namespace hero
