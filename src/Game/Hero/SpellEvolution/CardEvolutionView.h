#pragma once

#include "Engine/Scene/Component.h"
#include "Engine/Scene/Template.h"
#include "Game/Hero/SpellEvolution/SpellEvolutionData.h"

namespace hero {

class EvolutionItemView;

/// The list of a spell's evolutions. Its items are made as needed and reused.
class CardEvolutionView final : public engine::Component {
public:
    void Setup(const std::vector<SpellEvolutionData>& spellEvolutionData, int spellLevel);
    /// Makes an item if `index` is the first position without one.
    engine::Ref<EvolutionItemView> GetNewEvolutionView(int index);

private:
    engine::Ref<engine::SceneObject> content;
    engine::Template<EvolutionItemView> evolutionItemPrefab;
    std::vector<engine::Ref<EvolutionItemView>> preSpawnedItems;

    ENGINE_FIELDS(CardEvolutionView, content, evolutionItemPrefab, preSpawnedItems)
};

}  // namespace hero
