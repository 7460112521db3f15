// The settings of the roll and of the bonus window.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Scene/Component.h"

namespace bonuses {

struct SecondChanceSettings {
    int gemPrice = 0;

    ENGINE_FIELDS(SecondChanceSettings, gemPrice)
};

struct BonusViewSettings {
    int changeBonusesGemPrice = 0;
    bool firstChangeBonusesGemPriceFree = false;  // the first of each match
    bool forceUnlock4BonusSlot = false;           // the extra card needs no ad
    bool forceHideAdReroll = false;

    ENGINE_FIELDS(BonusViewSettings, changeBonusesGemPrice, firstChangeBonusesGemPriceFree,
                  forceUnlock4BonusSlot, forceHideAdReroll)
};

/// How the weight of the bonuses that refill something follows what is left of it.
struct SimpleBonusChanceSettings {
    float minCount = 0;
    float percents = 0;  // a share of 1
    bool usePercents = false;
    float deficitMultiplier = 0;  // below the threshold
    float surplusMultiplier = 0;  // when full

    ENGINE_FIELDS(SimpleBonusChanceSettings, minCount, percents, usePercents, deficitMultiplier,
                  surplusMultiplier)
};

/// The same with ranges, which the roll does not use.
struct BonusChanceSettings {
    float minValue = 0;
    float maxValue = 0;
    float minCount = 0;
    float maxCount = 0;
    float deficitMultiplier = 0;
    float surplusMultiplier = 0;

    ENGINE_FIELDS(BonusChanceSettings, minValue, maxValue, minCount, maxCount, deficitMultiplier,
                  surplusMultiplier)
};

class BonusChanceConfig final : public engine::Asset {
public:
    SimpleBonusChanceSettings healthBonusSettings;
    SimpleBonusChanceSettings manaBonusSettings;

    ENGINE_FIELDS(BonusChanceConfig, healthBonusSettings, manaBonusSettings)
};

/// A factor that climbs from 1 to `maxFactor` while a count climbs to `target`.
struct BalanceItemSetting {
    int target = 0;
    float maxFactor = 1;

    ENGINE_FIELDS(BalanceItemSetting, target, maxFactor)
};

struct BonusBalanceSettings {
    BalanceItemSetting tries;
    BalanceItemSetting adViews;

    ENGINE_FIELDS(BonusBalanceSettings, tries, adViews)
};

/// Makes one bonus likelier for new players, or early in a match.
struct PushBonusDropItem {
    std::string bonusId;
    float factor = 1;
    int maxPlayerLevel = 0;
    int maxWave = 0;  // compared with the level reached in the match

    ENGINE_FIELDS(PushBonusDropItem, bonusId, factor, maxPlayerLevel, maxWave)
};

class PushBonusDropConfig final : public engine::Asset {
public:
    std::vector<PushBonusDropItem> pushBonusDropItems;

    ENGINE_FIELDS(PushBonusDropConfig, pushBonusDropItems)
};

class BonusesSettingsConfig final : public engine::Asset {
public:
    int rollBonusesCount = 4;  // the cards of a full window
    SecondChanceSettings secondChanceSettings;
    BonusViewSettings bonusViewSettings;
    engine::Ref<BonusChanceConfig> bonusChance;
    BonusBalanceSettings balanceSettings;
    engine::Ref<PushBonusDropConfig> pushBonusDropConfig;

    ENGINE_FIELDS(BonusesSettingsConfig, rollBonusesCount, secondChanceSettings, bonusViewSettings,
                  bonusChance, balanceSettings, pushBonusDropConfig)
};

/// The one place where a match scene names its bonus settings.
class BonusesSettingsConfigProvider final : public engine::Component {
public:
    engine::Ref<BonusesSettingsConfig> GetBonusesSettingsConfig() const { return bonusesSettingsConfig; }

private:
    engine::Ref<BonusesSettingsConfig> bonusesSettingsConfig;

    ENGINE_FIELDS(BonusesSettingsConfigProvider, bonusesSettingsConfig)
};

}  // namespace bonuses
