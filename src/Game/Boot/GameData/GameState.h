#pragma once

#include "Game/Battlefield/GameAccelerator/TimeScaleStateHolder.h"
#include "Game/Boot/GameData/BonusesData.h"

namespace boot {

/// The values that live for one match and that several of its services share.
class GameState {
public:
    boot::BonusesData BonusesData;
    battlefield::TimeScaleStateHolder TimeScaleStateHolder;
    int AdditionalDamageToBossesPercents = 0;  // counts for the bosses that appear from now on
    bool IsAdTimeScaleWatched = false;         // the advertisement that unlocks the faster speed
};

}  // namespace boot
