/*
 * Builds the starting values of a new player's records. RecordRepairs fills gaps in damaged
 * records from the same functions, so a change here also changes what a repair puts back. Player
 * draws random values and gives a new identity at each call, while the others give equal records
 * for equal input.
 */
#include "Game/Boot/GameData/Records/FirstRun.h"

#include "Engine/Core/Random.h"
#include "Game/Battlefield/MatchData/NicknamesProvider.h"
#include "Game/Boot/GameData/Records/CardsProgressionsData.h"
#include "Game/Boot/GameData/Records/GearProgressionsData.h"
#include "Game/Boot/GameData/Records/PlayerData.h"
#include "Game/Boot/GameData/Records/PlayerProgressData.h"
#include "Game/Boot/GameData/Records/PlayerResourcesData.h"
#include "Game/Boot/GameData/Records/PlayerStatisticsData.h"

namespace boot {

PlayerData FirstRun::Player() {
    PlayerData data;
    data.Id = engine::NewGuid();
    data.NickName = battlefield::NicknamesProvider::GenerateDefaultRandomNickname();
    return data;
}

PlayerProgressData FirstRun::Progress() {
    using enum DeckSlotState;
    PlayerProgressData data;
    // Slots 0 and 1 are open because UnlockedItems holds Slot1 and Slot2. The repair derives the
    // state of slot n from the unlock Slot1 + n, so change both lines together.
    data.DeckSlotIndexState = {{0, Empty}, {1, Empty}, {2, Locked}, {3, Locked}};
    data.UnlockedItems = {UnlockItemType::Slot1, UnlockItemType::Slot2};
    return data;
}

PlayerStatisticsData FirstRun::Statistics() {
    PlayerStatisticsData data;
    data.MatchStatistics = {{MatchType::Pve, {}}, {MatchType::Pvp, {}}};
    return data;
}

PlayerResourcesData FirstRun::Resources(const std::vector<rewards::RankData>& ranks) {
    using enum SpellId;
    PlayerResourcesData data;
    data.IndividualShards = {{Thunderbolt, 0}, {Fireball, 0}, {IceBlock, 0}, {Wind, 0}};
    data.UniversalShards = {{RareType::Common, 0}, {RareType::Rare, 0}, {RareType::Epic, 0}};
    // A currency needs its entry even at 0, since SpendCurrency looks it up with At.
    data.Currency = {{CurrencyType::Soft, 0}, {CurrencyType::Hard, 25}};
    for (const rewards::RankData& rank : ranks) {
        // Rating starts at 0, so such ranks are already reached. With targets 0, 100 and 300, only
        // 0 is stored as Collected; the others get no entry and read as Locked.
        if (rank.TargetRating <= 0) {
            data.CollectRatingReward(rank.TargetRating);
        }
    }
    return data;
}

CardsProgressionsData FirstRun::Cards() {
    using enum SpellId;
    CardsProgressionsData data;
    auto& cards = data.Cards.emplace();
    for (SpellId spell : {MagicBolt, Thunderbolt, Fireball}) {
        cards.push_back({.SpellId = spell, .State = CardState::CanLevelUp});
    }
    for (SpellId spell : {IceBolt, Wind, Katana, IceBlock, Beam, SpikyLog}) {
        cards.push_back({.SpellId = spell});
    }
    return data;
}

GearProgressionsData FirstRun::Gear() {
    using enum GearType;
    GearPreset preset;
    for (GearType type : {Hat, Robe, Ring, Weapon, Pants, Boots}) {
        preset.push_back({.GearType = type});
    }
    GearProgressionsData data;
    // Each preset gets its own copy of the six pieces. The repair models missing pieces on the
    // first preset and missing presets on these keys.
    data.GearPresets = {{0, preset}, {1, preset}, {2, preset}};
    return data;
}

}  // namespace boot
