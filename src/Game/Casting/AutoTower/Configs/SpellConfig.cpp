/*
 * Leads from a spell to its balance row in two steps: the remote setting picks a variant, then the
 * card level picks a row in it. Each step logs and falls back when nothing matches. The choice is
 * made anew at each call, so the answer can change once a remote configuration comes into force.
 * The Editor_ methods write a design sheet's data into the asset.
 */
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/GameUnits/EnemyVariant.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Casting/AutoTower/Views/SpellView.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Store/Offers/OfferConfig.h"

namespace casting {

ENGINE_REGISTER(SpellConfig)

engine::Ref<SpellProgressionVariantConfig> SpellConfig::GetProgressionVariant() const {
    // A remote text that cannot be parsed arrives as 0 and is then looked up as version 0.
    const int variantId = boot::AppSettingsConfig::GetInt(boot::AppSettingsKey::SpellsVariant);
    const auto& variants = progressionCollection->progressionVariants;
    if (const auto* chosen =
            engine::FindIf(variants, [&](const auto& v) { return v->version == variantId; })) {
        return *chosen;
    }
    common::Logger::LogError(
        this, fmt::format("Failed to get SpellsVariant with id: {}. Enable default.", variantId));
    return engine::First(variants);
}

engine::Ref<SpellProgression> SpellConfig::GetProgression(int level) const {
    const auto& rows = GetProgressions();
    // Empty rows are passed over in the search.
    if (const auto* found =
            engine::FindIf(rows, [&](const auto& row) { return row && row->level == level; })) {
        return *found;
    }
    const std::string spell = engine::EnumName(id);
    common::Logger::LogWarning(
        this, fmt::format("{} Progression for level {} not found, returning last level", spell, level));
    // The fallback is the last row by position, not by level, so rows belong in rising order: with
    // levels 1 to 10, level 12 gets row 10. With no usable last row it throws.
    if (!engine::Last(rows)) {
        throw engine::ArgumentOutOfRangeError(
            "level", fmt::format("Spell config: {} has no progression for level: {}", spell, level));
    }
    return rows.back();
}

const std::vector<engine::Ref<SpellProgression>>& SpellConfig::GetProgressions() const {
    return GetProgressionVariant()->progressions;
}

void SpellConfig::Editor_UpdateData(const SpellUpdateData& updateData) {
    // Checked before the first assignment, so data of another spell leaves this one unchanged.
    if (updateData.Id != id) {
        throw engine::ArgumentOutOfRangeError(
            "updateData", fmt::format("Update data with id: {} is not compatible with Spell config: {}",
                                      engine::EnumName(updateData.Id), engine::EnumName(id)));
    }
    displayName = updateData.Name;
    description = updateData.Description;
    rarityConfig = updateData.Rarity;
    shortDescription = updateData.ShortDescription;
    Editor_UpdateProgressionCollection(updateData.ProgressionVariant);
}

void SpellConfig::Editor_UpdateProgressionCollection(
    engine::Ref<SpellProgressionVariantConfig> progressionVariant) {
    auto variants = progressionCollection->progressionVariants;
    // Order counts, because GetProgressionVariant falls back to the first variant: replacing
    // version 0 in 0, 1, 2 gives 1, 2, 0 and makes 1 the fallback.
    std::erase_if(variants,
                  [&](const auto& variant) { return variant->version == progressionVariant->version; });
    variants.push_back(progressionVariant);
    progressionCollection->Setup(std::move(variants));
}

}  // namespace casting
