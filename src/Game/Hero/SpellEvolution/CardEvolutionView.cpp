#include "Game/Hero/SpellEvolution/CardEvolutionView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Game/Hero/SpellEvolution/EvolutionItemView.h"

namespace hero {

ENGINE_REGISTER(CardEvolutionView)

void CardEvolutionView::Setup(const std::vector<SpellEvolutionData>& spellEvolutionData, int spellLevel) {
    engine::Guarded([&] {
        // Hiding every item first removes leftovers: after a list of 5, a list of 3 shows items 0
        // to 2 and leaves 3 and 4 hidden.
        for (const engine::Ref<EvolutionItemView>& item : preSpawnedItems) {
            item->Owner().SetActive(false);
        }
        int index = 0;
        for (const SpellEvolutionData& row : spellEvolutionData) {
            const engine::Ref<EvolutionItemView> item = GetNewEvolutionView(index++);
            item->Setup(row.unlockLevel, row.title, row.description, row.evolutionType, row.typeText,
                        spellLevel >= row.unlockLevel);
            item->Owner().SetActive(true);
        }
    });
}

engine::Ref<EvolutionItemView> CardEvolutionView::GetNewEvolutionView(int index) {
    // Adds one item at most, so indexes must rise one at a time, as in Setup. With 2 items, index
    // 2 adds the third, but index 3 would still lie past the end.
    if (index >= engine::Count(preSpawnedItems)) {
        preSpawnedItems.push_back(evolutionItemPrefab.Instantiate(content));
    }
    return engine::At(preSpawnedItems, index);
}

}  // namespace hero
