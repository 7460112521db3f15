/*
 * Changes the player's resources inside the held record and, for the balances, raises the matching
 * event afterwards, so listeners read the new value. Additions go through Increase, while spending
 * is handed to the record, whose throw leaves the method before the event line. Chests, ladder
 * rewards and match rewards change without an event. Nothing is written to storage until
 * ApplyChanges runs.
 */
#include "Game/Boot/GameData/Models/PlayerResourcesModel.h"

#include "Engine/Core/Format.h"
#include "Game/Boot/GameData/Models/StoredValues.h"

namespace boot {

void PlayerResourcesModel::AddCurrency(CurrencyType currency, int count) {
    // The check runs before the balance is touched, so a refused call changes nothing. Zero passes
    // and still raises the event.
    if (count < 0) {
        throw engine::ArgumentOutOfRangeError(
            engine::Format("Value cannot be less than zero: {0}, {1}", currency, count));
    }
    Increase(_data.Currency.At(currency), count);
    CurrencyAmountChanged.Raise(currency);
}

void PlayerResourcesModel::SpendCurrency(CurrencyType currency, int count) {
    _data.SpendCurrency(currency, count);
    CurrencyAmountChanged.Raise(currency);
}

void PlayerResourcesModel::AddUniversalShard(RareType rareType, int count) {
    // At throws for a rarity without an entry, which also skips the event.
    Increase(_data.UniversalShards.At(rareType), count);
    UniversalShardsChanged.Raise();
}

void PlayerResourcesModel::SpendUniversalShards(RareType rareType, int count) {
    _data.SpendUniversalShards(rareType, count);
    UniversalShardsChanged.Raise();
}

void PlayerResourcesModel::AddIndividualShard(SpellId spellId, int count) {
    // Unlike At, the index operator adds a missing entry, so the first shards of a spell need no
    // setup.
    Increase(_data.IndividualShards[spellId], count);
    IndividualShardsChanged.Raise();
}

void PlayerResourcesModel::SpendIndividualShards(SpellId spellId, int count) {
    _data.SpendIndividualShards(spellId, count);
    IndividualShardsChanged.Raise();
}

int PlayerResourcesModel::GetBluePrintsCount(GearType gearType, GearKitType kit) {
    // The lookup can add an entry to the record, so this getter cannot be const.
    return _data.GetOrCreateBluePrintsData(gearType, kit).Count;
}

int PlayerResourcesModel::GetBluePrintsTotalCount() const {
    return SumOf(_data.BluePrints, &BluePrintData::Count);
}

void PlayerResourcesModel::AddBluePrints(GearType gearType, GearKitType kit, int count) {
    Increase(_data.GetOrCreateBluePrintsData(gearType, kit).Count, count);
    BlueprintsChanged.Raise();
}

void PlayerResourcesModel::RemoveBluePrints(GearType gearType, GearKitType kit, int removeCount) {
    _data.RemoveBluePrints(gearType, kit, removeCount);
    BlueprintsChanged.Raise();
}

void PlayerResourcesModel::AddSkipits(int count) {
    if (count < 0) {
        throw engine::ArgumentOutOfRangeError(engine::Format("Value cannot be less than zero: {0}", count));
    }
    Increase(_data.Skipits, count);
    SkipitsChanged.Raise();
}

void PlayerResourcesModel::SpendSkipits(int count) {
    _data.SpendSkipits(count);
    SkipitsChanged.Raise();
}

void PlayerResourcesModel::RemoveChest(std::string id) {
    // The id is a copy because erasing shifts the chests: a reference to the id of a chest in this
    // list could change halfway through. An unknown id removes nothing.
    std::erase_if(_data.Chests, [&](const ChestRewardData& chest) { return chest.id == id; });
}

int PlayerResourcesModel::AvailableRewards(ProgressType progressType) const {
    // SumOf adds the bool as 1 or 0, so two Unlocked entries among five give 2.
    const auto isWaiting = [](const auto& entry) { return entry.second == RewardCollectionState::Unlocked; };
    switch (progressType) {
        case ProgressType::Experience:
            return SumOf(_data.LevelRewardStates, isWaiting);
        case ProgressType::Rating:
            return SumOf(_data.RatingRewardStates, isWaiting);
    }
    throw engine::ArgumentOutOfRangeError("progressType",
                                          engine::Format("Unknown progress type: {0}", progressType));
}

void PlayerResourcesModel::SetLeastMatchRewards(std::optional<RewardsData> rewardsData) {
    // An empty optional clears the stored rewards.
    _data.LeastMatchRewards = std::move(rewardsData);
}

}  // namespace boot
