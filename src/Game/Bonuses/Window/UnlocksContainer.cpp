/*
 * Groups the spell bonuses of a list by spell id and builds one tile for each group, with the
 * group's size as its count. The building runs inside a guard, so a failure part-way ends with the
 * row hidden rather than half filled.
 */
#include "Game/Bonuses/Window/UnlocksContainer.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Engine/Ui/LayoutGroup.h"
#include "Game/Bonuses/Kinds/SpellBonus.h"
#include "Game/Bonuses/Window/PreviewSpellBonusArtView.h"

namespace bonuses {

ENGINE_REGISTER(UnlocksContainer)

void UnlocksContainer::CreateUnlocks(const BonusList& bonuses) {
    if (!engine::Guarded([&] { CreateTiles(bonuses); })) {
        Disable();
    }
}

void UnlocksContainer::CreateTiles(const BonusList& bonuses) {
    engine::OrderedMap<boot::SpellId, std::vector<std::shared_ptr<SpellBonusBase>>> groups;
    for (const BonusPtr& bonus : bonuses) {
        // Bonuses of other kinds cast to null and are skipped.
        if (const auto spellBonus = std::dynamic_pointer_cast<SpellBonusBase>(bonus)) {
            groups[spellBonus->GetSpellId()].push_back(spellBonus);
        }
    }
    // Tiles of an earlier call go first, so a new call replaces the row instead of adding to it.
    content->DestroyChildren();
    unlocksContainer->SetActive(!groups.empty());
    if (codeChangeSizeElements) {
        horizontalLayoutGroup->SetSpacing(groups.size() <= 2 ? spacing2 : spacing34);
    }
    for (const auto& [spellId, group] : groups) {
        const engine::Ref<PreviewSpellBonusArtView> tile = previewSpellBonusPrefab.Instantiate(content);
        if (codeChangeSizeElements) {
            // With the default numbers, three tiles are 60 wide at spacing -20, and four are 50
            // wide at the same spacing.
            tile->SetUpArtView(*group.front(), engine::Count(group),
                               groups.size() < 4 ? defaultCellSize : smallCellSize);
        } else {
            tile->SetUpArtView(*group.front(), engine::Count(group));
        }
    }
}

}  // namespace bonuses
