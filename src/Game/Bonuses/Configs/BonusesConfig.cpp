/*
 * Picks the version of the bonus catalogue that the remote settings name, and finds single bonuses
 * in a version by id. Versions are matched by their own number, not by their place in the list.
 */
#include "Game/Bonuses/Configs/BonusesConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace bonuses {

ENGINE_REGISTER(BonusCollectionVariantConfig)
ENGINE_REGISTER(BonusesConfig)

engine::Ref<BonusConfig> BonusCollectionVariantConfig::FindBonus(const std::string& bonusId) const {
    // Entries are dereferenced unchecked, so the list must hold no empty links.
    const auto* found = engine::FindIf(bonuses, [&](const auto& bonus) { return bonus->id == bonusId; });
    return found ? *found : engine::Ref<BonusConfig>();
}

void BonusCollectionVariantConfig::Editor_Setup(int id, BonusConfigList bonusConfigs) {
    version = id;
    bonuses = std::move(bonusConfigs);
}

engine::Ref<BonusCollectionVariantConfig> BonusesConfig::GetBonusCollectionVariant() const {
    const int id = boot::AppSettingsConfig::GetInt(boot::AppSettingsKey::BonusesVariant);
    for (const engine::Ref<BonusCollectionVariantConfig>& variant : bonusCollectionVariant) {
        // Empty links are skipped, and the first of two variants with one version wins.
        if (variant && variant->version == id) {
            return variant;
        }
    }
    common::Logger::LogError(
        this, engine::Format("Failed to get BonusCollectionVariantConfig with id: {0}. Enable default.", id));
    // Here the order does matter: whichever variant stands first is the default.
    return engine::First(bonusCollectionVariant);
}

}  // namespace bonuses
