#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Bonuses/Configs/BonusLauncherConfig.h"

namespace bonuses {

class LuckyWheel;
class LuckyWheelConfig;
class ManaService;

/// Opens the lucky wheel, with prizes to suit the player, where a wave's settings ask for it.
class LuckyWheelLauncher final : public engine::Component {
public:
    /// For the start or the end of a wave. Lasts until the wheel has closed.
    engine::Routine TryToShowLuckWheel(bool isStart, BonusLauncherSettings settings);

private:
    engine::Ref<LuckyWheel> luckyWheel;
    engine::Ref<LuckyWheelConfig> luckyWheelConfig;
    engine::Ref<ManaService> manaService;

    ENGINE_FIELDS(LuckyWheelLauncher, luckyWheel, luckyWheelConfig, manaService)
};

}  // namespace bonuses
