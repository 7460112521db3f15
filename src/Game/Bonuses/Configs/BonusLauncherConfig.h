#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Bonuses/Configs/BonusesConfig.h"

namespace bonuses {

class PushBonusDropConfig;

/// Whether a moment of the match opens the bonus window, and with which cards.
struct BonusRollConfig {
    /// A window with exactly these cards and no gem reroll.
    static BonusRollConfig CreateCustomRollConfig(BonusConfigList bonuses) {
        return {.enabled = true,
                .hideGemsReroll = true,
                .needCustomRoll = true,
                .customBonuses = std::move(bonuses)};
    }

    bool enabled = false;
    bool hideGemsReroll = false;  // of a custom roll
    bool needCustomRoll = false;
    BonusConfigList customBonuses;

    ENGINE_FIELDS(BonusRollConfig, enabled, hideGemsReroll, needCustomRoll, customBonuses)
};

/// What the start and the end of one wave, or of one level of the match, offer.
struct BonusLauncherSettings {
    const BonusRollConfig& Roll(bool isStart) const { return isStart ? bonusOnStart : bonusOnComplete; }

    int waveNumber = 0;
    BonusRollConfig bonusOnStart;
    BonusRollConfig bonusOnComplete;
    bool luckyWheelOnComplete = false;
    bool luckyWheelOnStart = false;
    bool hideLuckyWheelAdRoll = false;

    ENGINE_FIELDS(BonusLauncherSettings, waveNumber, bonusOnStart, bonusOnComplete, luckyWheelOnComplete,
                  luckyWheelOnStart, hideLuckyWheelAdRoll)
};

/// The table of a launcher.
class BonusLauncherConfig final : public engine::Asset {
public:
    using Table = engine::OrderedMap<int, BonusLauncherSettings>;

    /// The entries by number. Two with one number are logged, and leave the table empty.
    Table BuildTable() const;

    std::vector<BonusLauncherSettings> waveBonuses;
    engine::OptionalRef<PushBonusDropConfig> pushBonusDropConfig;

    ENGINE_FIELDS(BonusLauncherConfig, waveBonuses, pushBonusDropConfig)
};

}  // namespace bonuses
