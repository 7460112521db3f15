#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Hero/SpellCards/SpellCard.h"

namespace battlefield {
class DamageTypeUIInfoCollection;
}

namespace rewards {
class RareObjectSwitcher;
}

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace hero {

/// The card of a spell that the player has just learnt.
class ScrollRewardView final : public engine::Component {
public:
    void SetUp(engine::Ref<SpellCard> spellCard);
    /// Shows the effect of the card's rarity.
    void ToggleEffects();

private:
    engine::OptionalRef<rewards::RareObjectSwitcher> effectsObjectSwitcher;
    engine::Ref<ui::Text> nameFiled;
    engine::OptionalRef<ui::Text> manaCostFiled;
    engine::Ref<ui::Text> cooldownFiled;
    engine::Ref<ui::Image> cardImage;
    engine::Ref<ui::Image> backgroundImage;
    engine::Ref<ui::Image> frameImage;
    engine::OptionalRef<ui::Image> cardElementIcon;
    engine::Ref<battlefield::DamageTypeUIInfoCollection> damageTypeConfig;
    engine::Ref<SpellCard> _spellCard;

    ENGINE_FIELDS(ScrollRewardView, effectsObjectSwitcher, nameFiled, manaCostFiled, cooldownFiled, cardImage,
                  backgroundImage, frameImage, cardElementIcon, damageTypeConfig)
};

}  // namespace hero
