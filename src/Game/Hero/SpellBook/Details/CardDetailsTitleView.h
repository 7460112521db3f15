/*
 * Declares a view that Setup fills in one call and that does not remember the spell. The other
 * types are only forward declared, which is enough for references and keeps their headers out of
 * this one.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace battlefield {
class DamageTypeUIInfoCollection;
}  // namespace battlefield

namespace casting {
class SpellConfig;
}  // namespace casting

namespace rewards {
class AbstractRareSwitcher;
}  // namespace rewards

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

/// A spell's name, description, rarity and element in the details window.
class CardDetailsTitleView final : public engine::Component {
public:
    // Can be called again for another spell, since it overwrites each field.
    void Setup(const casting::SpellConfig& config);

private:
    engine::Ref<ui::Text> titleField;
    engine::Ref<ui::Text> descriptionField;
    engine::Ref<ui::Text> rarityField;
    engine::Ref<ui::Text> damageTypeField;
    engine::Ref<ui::Image> damageTypeIcon;
    // Gives the title and icon for the config's damage type.
    engine::Ref<battlefield::DamageTypeUIInfoCollection> damageTypeConfig;
    // This switcher and the two below receive the same rarity, so they stay in step.
    engine::Ref<rewards::AbstractRareSwitcher> corRareSwitcher;
    engine::Ref<rewards::AbstractRareSwitcher> bagDownRareSwitcher;
    engine::Ref<rewards::AbstractRareSwitcher> scrollShadowRareSwitcher;

    ENGINE_FIELDS(CardDetailsTitleView, titleField, descriptionField, rarityField, damageTypeField,
                  damageTypeIcon, damageTypeConfig, corRareSwitcher, bagDownRareSwitcher,
                  scrollShadowRareSwitcher)
};

}  // namespace hero
