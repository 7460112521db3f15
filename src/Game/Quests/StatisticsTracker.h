#pragma once

#include <vector>

#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Enums/MatchEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Enums/StoreEnums.h"

namespace quests {

/// What the tasks need to know of a product that the player has got.
struct BoughtProduct {
    boot::PaymentMethod payment{};
    boot::StoreSectionType section{};
    std::vector<boot::ChestType> chests;  // one for each chest item, whatever its count
};

/// Where the game reports the actions that tasks count. Each report changes the player's statistics in its
/// first step and then saves them; the tasks follow at their next processing pass.
class StatisticsTracker {
public:
    static engine::Routine OnCurrencyChanged(boot::CurrencyType currencyType, int value,
                                             boot::CurrencyActionType actionType);
    static engine::Routine OnAnyProductBuy(BoughtProduct productData);
    static engine::Routine OnSurpriseCollected();
    static engine::Routine OnCastSpell(boot::MatchType matchType, boot::SpellId spellId);

    /// Levels and matches are read from their own records, so these two have nothing to count.
    static engine::Routine OnProgressChanged() { return {}; }
    static engine::Routine OnMatchFinish() { return {}; }
};

}  // namespace quests
