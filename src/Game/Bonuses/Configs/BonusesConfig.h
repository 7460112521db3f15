#pragma once

#include <vector>

#include "Game/Bonuses/Configs/BonusConfig.h"

namespace bonuses {

using BonusConfigList = std::vector<engine::Ref<BonusConfig>>;

/// One version of the bonus catalogue.
class BonusCollectionVariantConfig final : public engine::Asset {
public:
    /// An empty link when no bonus has that id.
    engine::Ref<BonusConfig> FindBonus(const std::string& bonusId) const;
    void Editor_Setup(int id, BonusConfigList bonusConfigs);

    int version = 0;
    BonusConfigList bonuses;

    ENGINE_FIELDS(BonusCollectionVariantConfig, version, bonuses)
};

/// How many bonuses of a type one roll may hold.
struct BonusTypeSetting {
    BonusType bonusType{};
    int maxBonusCountInRole = 0;

    ENGINE_FIELDS(BonusTypeSetting, bonusType, maxBonusCountInRole)
};

/// All versions of the bonus catalogue, and what they share.
class BonusesConfig final : public engine::Asset {
public:
    using Variants = std::vector<engine::Ref<BonusCollectionVariantConfig>>;

    /// The version that the remote settings choose; the first one, logged, when there is no such.
    engine::Ref<BonusCollectionVariantConfig> GetBonusCollectionVariant() const;
    void Editor_Setup(Variants variants) { bonusCollectionVariant = std::move(variants); }

    Variants bonusCollectionVariant;
    BonusConfigList secondChanceOptionOne;
    BonusConfigList secondChanceOptionTwo;
    std::vector<BonusTypeSetting> bonusTypeSettings;

    ENGINE_FIELDS(BonusesConfig, bonusCollectionVariant, secondChanceOptionOne, secondChanceOptionTwo,
                  bonusTypeSettings)
};

}  // namespace bonuses
