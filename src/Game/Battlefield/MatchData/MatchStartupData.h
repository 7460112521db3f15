#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Core/Ref.h"
#include "Game/Battlefield/MatchData/DeckSpell.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace bonuses {
class BonusData;
}

namespace boot {
class StageConfig;
}

namespace battlefield {

/// Everything that a match is started with.
struct MatchStartupData {
    std::vector<DeckSpell> Spells;  // one tower is built for each
    engine::Ref<boot::StageConfig> StageConfig;
    int Health = 0;                                                 // of the castle
    std::vector<std::shared_ptr<bonuses::BonusData>> StartBonuses;  // applied before the first wave
    std::optional<std::string>
        PreviousStageId;  // "" before the first stage; none in tutorial and debug starts
    engine::OrderedMap<boot::CurrencyType, int> LevelLoot;  // all that the enemies can drop
};

}  // namespace battlefield
