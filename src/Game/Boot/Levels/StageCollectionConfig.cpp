/*
 * Chooses which version of the campaign a player gets, by comparing the remote setting with the
 * `version` of each variant. The `Editor_Setup` methods replace the contents of the two assets.
 */
#include "Game/Boot/Levels/StageCollectionConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Boot/RemoteConfigs/AppSettingsConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"

namespace boot {

ENGINE_REGISTER(StageCollectionVariantConfig)
ENGINE_REGISTER(StageCollectionConfig)

void StageCollectionVariantConfig::Editor_Setup(int newVersion,
                                                std::vector<engine::Ref<StageConfig>> newStages) {
    version = newVersion;
    stages = std::move(newStages);
}

// The list order matters twice: the first of two variants with the same version wins, and the
// first of all is the fallback. With versions 2 and 1 listed and the setting at 5, the player gets
// version 2. The list must not be empty for the fallback to work.
engine::Ref<StageCollectionVariantConfig> StageCollectionConfig::GetStagesVariant() const {
    const int version = AppSettingsConfig::GetInt(AppSettingsKey::StagesVariant);
    for (const engine::Ref<StageCollectionVariantConfig>& variant : stageCollectionVariants) {
        if (variant->version == version) {
            return variant;
        }
    }
    common::Logger::LogError(
        this, engine::Format("Failed to get StagesVariant with id: {0}. Enable default.", version));
    return engine::First(stageCollectionVariants);
}

void StageCollectionConfig::Editor_Setup(std::vector<engine::Ref<StageCollectionVariantConfig>> variants) {
    stageCollectionVariants = std::move(variants);
}

}  // namespace boot
