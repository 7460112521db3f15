#pragma once

#include "Engine/Scene/Component.h"

namespace rewards {
class SpellSmallFrameView;
}

namespace ui {
class LayoutItem;
class Text;
}  // namespace ui

namespace bonuses {

class SpellBonusBase;

/// A small tile on a card: a spell, and how many of its bonuses the card leads to.
class PreviewSpellBonusArtView final : public engine::Component {
public:
    void SetUpArtView(const SpellBonusBase& bonus, int count);
    void SetUpArtView(const SpellBonusBase& bonus, int count, float size);

private:
    engine::Ref<rewards::SpellSmallFrameView> frameView;
    engine::Ref<ui::Text> counter;
    engine::Ref<ui::LayoutItem> layoutElement;

    ENGINE_FIELDS(PreviewSpellBonusArtView, frameView, counter, layoutElement)
};

}  // namespace bonuses
