/*
 * Reads and changes the player's balances and reward states. Each spending method compares the
 * count with the balance first and throws if it is too low, and otherwise stores the result of
 * Difference, which caps it at the top of int. Reward states are kept sparsely: a level or rating
 * without an entry reads as Locked.
 */
#include "Game/Boot/GameData/Records/PlayerResourcesData.h"

#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"

namespace boot {
namespace {

/// A negative count adds to the balance, and the sum may not fit.
int Difference(int balance, int count) {
    // Widening comes first because int arithmetic could overflow: 2147483647 less -5 is
    // 2147483652, which is cut to 2147483647. No lower bound is needed, as callers have checked
    // that count is at most the balance.
    return static_cast<int>(std::min<int64_t>(int64_t{balance} - count, std::numeric_limits<int>::max()));
}

int Remaining(int balance, int count, const std::string& refusal) {
    // Spending the whole balance is allowed: 5 of 5 leaves 0. Throwing here comes before the
    // caller's assignment, so the balance stays as it was.
    if (count > balance) {
        throw engine::InvalidOperationError(refusal);
    }
    return Difference(balance, count);
}

constexpr const char* TooFewShards = "Shards balance cannot be negative: {0}";

}  // namespace

RewardCollectionState PlayerResourcesData::GetLevelRewardState(int level) const {
    return LevelRewardStates.ValueOr(level, RewardCollectionState::Locked);
}

RewardCollectionState PlayerResourcesData::GetRatingRewardState(int rating) const {
    return RatingRewardStates.ValueOr(rating, RewardCollectionState::Locked);
}

BluePrintData& PlayerResourcesData::GetOrCreateBluePrintsData(GearType gearType, GearKitType kitType) {
    BluePrintData* found = engine::FindIf(BluePrints, [&](const BluePrintData& entry) {
        return entry.GearType == gearType && entry.KitType == kitType;
    });
    // The reference points into the vector, so a later call that adds an entry may invalidate it.
    return found ? *found : BluePrints.emplace_back(BluePrintData{.GearType = gearType, .KitType = kitType});
}

void PlayerResourcesData::SpendCurrency(CurrencyType currency, int count) {
    int& balance = Currency.At(currency);
    balance = Remaining(balance, count, engine::Format("{0} balance cannot be negative.", currency));
}

void PlayerResourcesData::SpendUniversalShards(RareType rareType, int count) {
    int& balance = UniversalShards.At(rareType);
    balance = Remaining(balance, count, engine::Format(TooFewShards, rareType));
}

void PlayerResourcesData::SpendIndividualShards(SpellId spellId, int count) {
    // Computed before the map is indexed, so that a refusal for a spell without shards adds no
    // entry.
    const int rest =
        Remaining(GetIndividualShardBalance(spellId), count, engine::Format(TooFewShards, spellId));
    IndividualShards[spellId] = rest;
}

void PlayerResourcesData::SpendSkipits(int count) {
    Skipits = Remaining(Skipits, count, "Balance cannot be negative.");
}

void PlayerResourcesData::RemoveBluePrints(GearType gearType, GearKitType kitType, int removeCount) {
    int& count = GetOrCreateBluePrintsData(gearType, kitType).Count;
    if (count < removeCount) {
        throw engine::ArgumentOutOfRangeError(
            "removeCount", engine::Format("[{0}] [{1}] Value to spend {2} greater than balance {3}", gearType,
                                          kitType, removeCount, count));
    }
    count = Difference(count, removeCount);
}

void PlayerResourcesData::UnlockRatingReward(int rating) {
    // A Collected reward must stay so, or reaching the rating again would offer it a second time.
    if (GetRatingRewardState(rating) == RewardCollectionState::Locked) {
        RatingRewardStates[rating] = RewardCollectionState::Unlocked;
    }
}

}  // namespace boot
