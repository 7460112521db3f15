#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"

namespace boot {

class StageConfig;

/// One version of the campaign.
class StageCollectionVariantConfig final : public engine::Asset {
public:
    void Editor_Setup(int newVersion, std::vector<engine::Ref<StageConfig>> newStages);

    int version = 0;
    std::vector<engine::Ref<StageConfig>> stages;  // in campaign order

    ENGINE_FIELDS(StageCollectionVariantConfig, version, stages)
};

/// The versions of the campaign, of which a remote setting gives each player one.
class StageCollectionConfig final : public engine::Asset {
public:
    static constexpr const char* Path = "configs/stages/Stages.json";

    /// The version that the setting `StagesVariant` names; the first, with an error logged, if there is none.
    engine::Ref<StageCollectionVariantConfig> GetStagesVariant() const;

    void Editor_Setup(std::vector<engine::Ref<StageCollectionVariantConfig>> variants);

    std::vector<engine::Ref<StageCollectionVariantConfig>> stageCollectionVariants;

    ENGINE_FIELDS(StageCollectionConfig, stageCollectionVariants)
};

}  // namespace boot
