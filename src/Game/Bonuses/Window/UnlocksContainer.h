#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Bonuses/Kinds/Bonus.h"

namespace ui {
class Row;
}

namespace bonuses {

class PreviewSpellBonusArtView;

/// The row on a card that shows what taking it leads to, one tile for each spell.
class UnlocksContainer final : public engine::Component {
public:
    /// Only spell bonuses are shown, and without any the row hides. A failure is logged and hides it too.
    void CreateUnlocks(const BonusList& bonuses);
    void Disable() { unlocksContainer->SetActive(false); }

private:
    void CreateTiles(const BonusList& bonuses);

    engine::Template<PreviewSpellBonusArtView> previewSpellBonusPrefab;
    engine::Ref<engine::SceneObject> content;
    engine::Ref<engine::SceneObject> unlocksContainer;
    engine::Ref<ui::Row> horizontalLayoutGroup;
    bool codeChangeSizeElements = false;  // the four numbers below count only with it
    float defaultCellSize = 60;
    float smallCellSize = 50;  // from four tiles on
    float spacing34 = -20;     // from three tiles on
    float spacing2 = -70;

    ENGINE_FIELDS(UnlocksContainer, previewSpellBonusPrefab, content, unlocksContainer, horizontalLayoutGroup,
                  codeChangeSizeElements, defaultCellSize, smallCellSize, spacing34, spacing2)
};

}  // namespace bonuses
