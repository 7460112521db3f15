// The forms in which rewards are saved and authored.
#pragma once

#include <string>
#include <vector>

#include "Engine/Assets/Fields.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Boot/GameData/Records/IPrototype.h"

namespace boot {

/// Marks the payload of one reward.
struct IRewardData {
    // Virtual, so that a payload held through a pointer to this base is destroyed as its real
    // type, with its strings and lists. It also keeps the structs below from being aggregates, so
    // a payload filled in one expression needs a constructor.
    virtual ~IRewardData() = default;
};

struct CurrencyRewardData final : IRewardData, IPrototype<CurrencyRewardData> {
    // Has to be asked for, because the constructor below suppresses the implicit one.
    CurrencyRewardData() = default;
    CurrencyRewardData(CurrencyType currencyType, int count) : currencyType(currencyType), count(count) {}

    CurrencyType currencyType{};
    int count = 0;

    ENGINE_FIELDS(CurrencyRewardData, currencyType, count)
};

struct UniversalShardRewardData final : IRewardData, IPrototype<UniversalShardRewardData> {
    UniversalShardRewardData() = default;
    // Takes the rarity before the count, while the members and the field list put the count first.
    // The initialisers follow the members, since C++ runs them in that order whatever is written
    // here.
    UniversalShardRewardData(RareType rareType, int count) : count(count), rareType(rareType) {}

    int count = 0;
    RareType rareType{};

    ENGINE_FIELDS(UniversalShardRewardData, count, rareType)
};

struct IndividualShardRewardData final : IRewardData, IPrototype<IndividualShardRewardData> {
    IndividualShardRewardData() = default;
    IndividualShardRewardData(SpellId spellId, int count) : count(count), spellId(spellId) {}

    int count = 0;
    SpellId spellId{};

    ENGINE_FIELDS(IndividualShardRewardData, count, spellId)
};

struct RandomIndividualShardRewardData final : IRewardData, IPrototype<RandomIndividualShardRewardData> {
    RandomIndividualShardRewardData() = default;
    // The spell has no default here, so a caller that has not chosen one yet must pass
    // SpellId::Undefined itself.
    RandomIndividualShardRewardData(RareType rareType, int count, SpellId spellId)
        : spellId(spellId), rareType(rareType), count(count) {}

    SpellId spellId = SpellId::Undefined;  // until a spell is chosen
    RareType rareType{};
    int count = 0;

    ENGINE_FIELDS(RandomIndividualShardRewardData, spellId, rareType, count)
};

struct ScrollRewardData final : IRewardData, IPrototype<ScrollRewardData> {
    ScrollRewardData() = default;
    // Explicit, so that a bare SpellId does not turn into a reward by itself. There is no count:
    // two scrolls of one spell are two entries in a list.
    explicit ScrollRewardData(SpellId spellId) : spellId(spellId) {}

    SpellId spellId{};

    ENGINE_FIELDS(ScrollRewardData, spellId)
};

struct ProgressRewardData final : IRewardData, IPrototype<ProgressRewardData> {
    ProgressRewardData() = default;
    ProgressRewardData(ProgressType progressType, int count) : progressType(progressType), count(count) {}

    ProgressType progressType{};
    int count = 0;

    ENGINE_FIELDS(ProgressRewardData, progressType, count)
};

struct GemRewardData final : IRewardData, IPrototype<GemRewardData> {
    GemRewardData() = default;
    GemRewardData(std::string gemId, int count) : count(count), gemId(std::move(gemId)) {}

    int count = 0;
    std::string gemId;

    ENGINE_FIELDS(GemRewardData, count, gemId)
};

struct BlueprintRewardData final : IRewardData, IPrototype<BlueprintRewardData> {
    BlueprintRewardData() = default;
    BlueprintRewardData(GearType gear, GearKitType kit, int count) : count(count), gear(gear), kit(kit) {}

    int count = 0;
    GearType gear{};
    GearKitType kit{};

    ENGINE_FIELDS(BlueprintRewardData, count, gear, kit)
};

/// Tickets that skip an advertisement.
struct SkipitsRewardData final : IRewardData, IPrototype<SkipitsRewardData> {
    SkipitsRewardData() = default;
    // Explicit, so that a plain number such as 3 cannot pass for a reward of three tickets.
    explicit SkipitsRewardData(int count) : count(count) {}

    int count = 0;

    ENGINE_FIELDS(SkipitsRewardData, count)
};

/// A chest with its contents, which hold no chests and no progress.
struct ChestRewardData final : IRewardData, IPrototype<ChestRewardData> {
    ChestRewardData() = default;
    // Sets only the id and the type. The lists start empty, and the caller fills them afterwards.
    ChestRewardData(std::string id, ChestType chestType) : id(std::move(id)), chestType(chestType) {}

    std::string id;
    ChestType chestType{};
    // The lists hold their entries by value, so a copied chest has contents of its own. Nothing
    // here merges entries of one kind: two of 10 and 15 stay apart, and a reader must add them up
    // to 25.
    std::vector<UniversalShardRewardData> universalShards;
    std::vector<IndividualShardRewardData> individualShards;
    std::vector<RandomIndividualShardRewardData> randomIndividualShards;
    std::vector<ScrollRewardData> scrolls;
    std::vector<CurrencyRewardData> currencies;
    std::vector<GemRewardData> gems;
    std::vector<BlueprintRewardData> blueprints;
    std::vector<SkipitsRewardData> skipits;

    // A new list of contents must be named here as well as declared, because the JSON follows the
    // field list and would leave it out.
    ENGINE_FIELDS(ChestRewardData, id, chestType, universalShards, individualShards, randomIndividualShards,
                  scrolls, currencies, gems, blueprints, skipits)
};

/// A bundle of rewards of every kind.
struct RewardsData final : IRewardData, IPrototype<RewardsData> {
    std::vector<UniversalShardRewardData> universalShards;
    std::vector<IndividualShardRewardData> individualShards;
    std::vector<RandomIndividualShardRewardData> randomIndividualShards;
    std::vector<ScrollRewardData> scrolls;
    std::vector<CurrencyRewardData> currencies;
    // Each chest keeps its own lists, so a total over the bundle must look into the chests too:
    // with 50 of a currency in the bundle's own list and 20 of it in one chest, the total is 70.
    // One level down is enough, since a chest has no list of chests.
    std::vector<ChestRewardData> chests;
    std::vector<ProgressRewardData> progress;
    std::vector<GemRewardData> gems;
    std::vector<BlueprintRewardData> blueprints;
    std::vector<SkipitsRewardData> skipits;

    ENGINE_FIELDS(RewardsData, universalShards, individualShards, randomIndividualShards, scrolls, currencies,
                  chests, progress, gems, blueprints, skipits)
};

}  // namespace boot
