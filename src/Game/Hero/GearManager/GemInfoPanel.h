/*
 * Declares a panel with two faces, one for a selected gem and one for none. Both public states go
 * through SetContentState, which keeps the two contents opposite.
 */
#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace rewards {
class AbstractRareSwitcher;
}

namespace ui {
class Text;
}

namespace hero {

class GearTypeIconTitle;
class Gem;
class GemView;
class SpellsIconsList;

/// Tells what the selected gem does, for which piece and for which spells.
class GemInfoPanel final : public engine::Component {
public:
    void SetEmptyState() { SetContentState(true); }
    void SetGemState(const Gem& gem);
    // Switches the faces only; the gem's texts and icons are left as they were.
    void SetContentState(bool isEmpty);

private:
    engine::Ref<engine::SceneObject> emptyContent;
    engine::Ref<engine::SceneObject> gemContent;
    engine::Ref<GemView> gemView;
    engine::Ref<ui::Text> titleField;
    engine::Ref<ui::Text> descriptionField;
    engine::Ref<SpellsIconsList> spellsIconsList;
    engine::Ref<GearTypeIconTitle> gearTypeIconTitle;
    // Each of them gets the gem's rarity, so several parts of the panel can change with it.
    std::vector<engine::Ref<rewards::AbstractRareSwitcher>> rareSwitchers;

    ENGINE_FIELDS(GemInfoPanel, emptyContent, gemContent, gemView, titleField, descriptionField,
                  spellsIconsList, gearTypeIconTitle, rareSwitchers)
};

}  // namespace hero
