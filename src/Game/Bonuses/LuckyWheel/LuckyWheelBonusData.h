#pragma once

#include <memory>

#include "Engine/Scene/Template.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelProbability.h"

namespace bonuses {

class AbstractLuckyWheelBonusProcessor;
class IconLabelLuckyWheelSectorView;

/// One sector of a wheel: its weights, its look and its prize.
struct LuckyWheelBonusData {
    LuckyWheelProbability Probability;
    engine::Template<IconLabelLuckyWheelSectorView> ViewPrefab;
    std::shared_ptr<AbstractLuckyWheelBonusProcessor> BonusProcessor;
};

}  // namespace bonuses
