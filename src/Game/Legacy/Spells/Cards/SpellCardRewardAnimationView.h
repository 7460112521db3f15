#pragma once

#include "Engine/Scene/Component.h"

namespace casting {
class CardUIBgArt;
}

namespace ui {
class Text;
}

namespace legacy {

class SpellCardViewBase;

/// A copy of a card's face, for showing it off.
class SpellCardRewardAnimationView final : public engine::Component {
public:
    void Initialize(const SpellCardViewBase& cardView);

private:
    engine::Ref<casting::CardUIBgArt> cardUIBgArt;
    engine::Ref<ui::Text> spellNameText;
    engine::Ref<ui::Text> cooldownCostText;
    engine::Ref<ui::Text> manaCostText;

    ENGINE_FIELDS(SpellCardRewardAnimationView, cardUIBgArt, spellNameText, cooldownCostText, manaCostText)
};

}  // namespace legacy
