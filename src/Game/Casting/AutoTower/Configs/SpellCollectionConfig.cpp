/*
 * Searches the list of spells by id or by rarity. Both searches look into each entry, so the list
 * must hold no empty links.
 */
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace casting {

ENGINE_REGISTER(SpellCollectionConfig)

engine::Ref<SpellConfig> SpellCollectionConfig::GetSpell(boot::SpellId spellId) const {
    const auto* spell = engine::FindIf(spells, [&](const auto& config) { return config->id == spellId; });
    return spell ? *spell : nullptr;
}

std::vector<engine::Ref<SpellConfig>> SpellCollectionConfig::GetSpellsByRarity(
    boot::RareType rareType) const {
    // Works on a copy, so the catalogue stays whole and the result keeps its order.
    std::vector<engine::Ref<SpellConfig>> found = spells;
    std::erase_if(found, [&](const auto& config) { return config->Rarity().rareType != rareType; });
    return found;
}

}  // namespace casting
