/*
 * Finds the stats and configs of enemies. GetProgression picks the entry whose version matches the
 * remote setting and falls back to the first one, so the order of the list matters. The editor
 * methods rewrite that list and the texts, and EnemiesCollectionConfig looks a config up by its
 * variant.
 */
#include "Game/Battlefield/GameUnits/EnemyConfig.h"

#include <fmt/format.h>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace battlefield {

ENGINE_REGISTER(EnemyProgressionVariantConfig)
ENGINE_REGISTER(EnemyConfig)
ENGINE_REGISTER(EnemiesCollectionConfig)

namespace {

using Progression = engine::Ref<EnemyProgressionVariantConfig>;

// Null when no entry has the version, so Editor_Setup can use the result as a yes or no.
const Progression* FindVersion(const std::vector<Progression>& progressions, int version) {
    return engine::FindIf(progressions, [&](const Progression& each) { return each->version == version; });
}

}  // namespace

void EnemyProgressionVariantConfig::Editor_Setup(int newVersion, int newHealth, float newSpeed, int newDamage,
                                                 std::vector<WeaknessData> newWeakness) {
    version = newVersion;
    health = newHealth;
    speed = newSpeed;
    damage = newDamage;
    weakness = std::move(newWeakness);
}

const EnemyProgressionVariantConfig& EnemyConfig::GetProgression() const {
    const int version = boot::AppSettingsConfig::GetInt(boot::AppSettingsKey::EnemiesVariant);
    if (const Progression* found = FindVersion(progressions, version)) {
        return **found;
    }
    common::Logger::LogError(
        this,
        fmt::format("Failed to get EnemyProgressionVariantConfig with id: {0}. Enable default.", version));
    // The list needs at least one entry, since there is no other fallback.
    return *engine::First(progressions);
}

void EnemyConfig::Editor_Setup(std::vector<Progression> progressionsNew) {
    // Erasing comes before inserting, or the new entries would match themselves and go too. Old
    // versions 1 and 2 with new versions 2 and 3 end as 2, 3, 1, and the new 2 becomes the
    // fallback of GetProgression.
    std::erase_if(progressions,
                  [&](const Progression& old) { return FindVersion(progressionsNew, old->version); });
    progressions.insert(progressions.begin(), progressionsNew.begin(), progressionsNew.end());
}

void EnemyConfig::Editor_SetupTexts(std::string newDisplayName, std::string newDescription) {
    displayName = std::move(newDisplayName);
    description = std::move(newDescription);
}

engine::Ref<EnemyConfig> EnemiesCollectionConfig::GetEnemyConfig(EnemyVariant variant) const {
    // If two configs share a variant, the first in the list is used.
    const auto* found = engine::FindIf(enemies, [&](const auto& enemy) { return enemy->variant == variant; });
    return found ? *found : nullptr;
}

}  // namespace battlefield
