/*
 * Turns the reward rows of the game data into reward objects and looks them up by chest id, level,
 * match result or store product. The constructor builds the chests first and the PvE and level
 * tables after them, because a table row that stands for a chest is resolved through the finished
 * chest map. Rows pass through the switch in `CreateReward`, which picks the factory call. Lookups
 * hand out shared objects, so a change made to a reward by one caller is seen by the others, and
 * `GetLevelRewards` even rewrites its table while reading it.
 */
#include "Game/Rewards/RewardProvider.h"

#include <cmath>

#include "Engine/Core/Format.h"
#include "Engine/Core/Strings.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Store/Catalog/ProductData.h"

namespace rewards {

using boot::GameDataService;
using boot::RareType;

namespace {

constexpr boot::SplitWeightData ChestBlueprintSplitData{.chance = 350, .weightFrom = 10, .weightTo = 30};
constexpr boot::SplitWeightData ProductBlueprintSplitData{.chance = 550, .weightFrom = 10, .weightTo = 30};
constexpr int ShardsForOwnedScroll = 100;

// The number is cast as it stands, so the tables must hold the numeric values of the enumerators.
// An id that is not a number throws, and because the constructor reaches this through
// `CreateReward`, one such row stops the whole provider from being built.
template <class Enum>
Enum ParseId(const std::string& id) {
    const std::optional<int> number = engine::ParseInt(id);
    if (!number) {
        throw engine::FormatError("The reward id '" + id + "' is not a number.");
    }
    return static_cast<Enum>(*number);
}

// Varies the count by a random percentage and rounds down in both directions. With a count of 10
// and a range of 20, a roll of 15 adds floor(1.5) = 1 and gives 11, while a roll of -15 adds
// floor(-1.5) = -2 and gives 8. Without a positive count and range no random number is drawn.
int RollCount(const boot::ChestRewardRow& row) {
    float count = row.count;
    if (count > 0 && row.randomRange > 0) {
        const int percent = engine::GameRandom().Range(-row.randomRange, row.randomRange);
        count += std::floor(count * (static_cast<float>(percent) / 100));
    }
    // A fraction in the table's own count is dropped here too: 0.5 becomes 0, and `AddChest` then
    // skips the row.
    return static_cast<int>(std::floor(count));
}

// One scroll of a spell that is no longer locked is enough, whatever else the chest holds.
// `GetLevelRewards` then replaces the whole chest, not just that scroll.
bool IsChestOfOwnedScroll(const Reward& reward) {
    const ChestReward* chest = reward.As<ChestReward>();
    if (!chest || chest->ChestType != boot::ChestType::Scroll) {
        return false;
    }
    boot::CardProgressModel& cards = GameDataService::Instance().CardProgress();
    return std::ranges::any_of(chest->Rewards, [&](const RewardPtr& content) {
        const ScrollReward* scroll = content->As<ScrollReward>();
        return scroll && cards.GetCardProgress(scroll->SpellId).State != boot::CardState::Locked;
    });
}

}  // namespace

RewardProvider::RewardProvider(RewardFactory rewardFactory)
    : _rewardFactory(rewardFactory), _blueprintRewardProvider(rewardFactory) {
    const GameDataService& data = GameDataService::Instance();
    // A chest row inside a chest is looked up in the same map that this loop is filling, so it
    // finds only chests that were added before it.
    for (const auto& [chestId, rows] : data.ChestRewards()) {
        AddChest(chestId, rows);
    }
    _pveRewards = MakeTable(data.PveRewards());
    _levelRewards = MakeTable(data.LevelRewards());
}

void RewardProvider::AddChest(const std::string& chestId, const std::vector<boot::ChestRewardRow>& rows) {
    RewardList contents;
    for (const boot::ChestRewardRow& row : rows) {
        const int count = RollCount(row);
        if (count <= 0) {
            continue;
        }
        // A blueprint row without an asset id names no gear type, so its count goes to the
        // blueprint provider to be divided. With an id, the row takes the ordinary way and gives
        // one reward of that type.
        if (row.rewardType == boot::RewardType::BluePrint && row.assetId.empty()) {
            AddAll(contents,
                   _blueprintRewardProvider.CalculateBlueprintsRewards(ChestBlueprintSplitData, count));
        } else {
            AddIfAny(contents, CreateReward(row.rewardType, count, row.assetId));
        }
    }
    // Contents can only come from rows, so `rows.front()` exists here. The chest takes its type
    // from the first row; the types in the others are not read. A chest that ends up with no
    // contents is not stored, and its id is then as unknown as one without rows.
    if (!contents.empty()) {
        _chests.Add(chestId, _rewardFactory.CreateChestReward(std::move(contents), rows.front().chestType));
    }
}

auto RewardProvider::MakeTable(const engine::OrderedMap<int, std::vector<boot::RewardRow>>& groups) const
    -> Table {
    Table table;
    for (const auto& [value, rows] : groups) {
        for (const boot::RewardRow& row : rows) {
            // The entry for the value is made even if the row gives nothing, so a level may have
            // an empty list. `GetLevelRewards` returns an empty list for that case and for a
            // missing level alike.
            AddIfAny(table[value], CreateReward(row.type, row.count, row.id));
        }
    }
    return table;
}

// The count is not read for scrolls and chests, and the id only matters for scrolls, individual
// shards, blueprints, gear gems and chests.
RewardPtr RewardProvider::CreateReward(boot::RewardType type, int count, const std::string& id) const {
    const RewardFactory& factory = _rewardFactory;
    const auto randomShards = [&](RareType rarity) {
        // The spell is left open on purpose: `ChestPopup::TryChooseSpell` fills it in when the
        // chest is shown.
        return factory.CreateRandomIndividualShardReward(rarity, count, boot::SpellId::Undefined);
    };

    using enum boot::RewardType;
    switch (type) {
        case Gold:
            return factory.CreateCurrencyReward(boot::CurrencyType::Soft, count);
        case Gem:
            return factory.CreateCurrencyReward(boot::CurrencyType::Hard, count);
        case Scroll:
            return factory.CreateScrollReward(ParseId<boot::SpellId>(id));
        case ShardUniversalCommon:
            return factory.CreateUniversalShardReward(RareType::Common, count);
        case ShardUniversalRare:
            return factory.CreateUniversalShardReward(RareType::Rare, count);
        case ShardUniversalEpic:
            return factory.CreateUniversalShardReward(RareType::Epic, count);
        case ShardIndividual:
            return factory.CreateIndividualShardReward(ParseId<boot::SpellId>(id), count);
        case ShardIndividualCommon:
            return randomShards(RareType::Common);
        case ShardIndividualRare:
            return randomShards(RareType::Rare);
        case ShardIndividualEpic:
            return randomShards(RareType::Epic);
        // The chest types share one lookup by id. The type of the chest that comes back was set by
        // its own rows in `AddChest`, not by the type asked for here.
        case ChestWealth:
        case ChestScroll:
        case ChestShard:
        case ChestPvE:
        case ChestPvP:
        case ChestLuxury:
        case ChestMythical:
        case ChestAdSmall:
        case ChestAdSuper:
        case ChestSupport:
        case ChestRating:
        case ChestMatch:
        case ChestStage:
            return TryGetChest(id);
        case Experience:
            return factory.CreateProgressReward(boot::ProgressType::Experience, count);
        case Rating:
            return factory.CreateProgressReward(boot::ProgressType::Rating, count);
        case Unlock:
        case Asset:
            return nullptr;
        case BluePrint:
            return factory.CreateBlueprintReward(ParseId<boot::GearType>(id), boot::GearKitType::Default,
                                                 count);
        case GearGem:
            return factory.CreateGemReward(id, count);
        // Leaves the switch for the throw below, where a number outside the enum ends up as well.
        case Undefined:
            break;
    }
    throw engine::ArgumentOutOfRangeError("type", engine::Format("Unknown reward type: {0}", type));
}

RewardPtr RewardProvider::CreateReward(const boot::RewardRow& rewardRow) const {
    return rewardRow.count > 0 ? CreateReward(rewardRow.type, rewardRow.count, rewardRow.id) : nullptr;
}

std::shared_ptr<ChestReward> RewardProvider::GetSupportChest() const {
    for (const auto& [id, chest] : _chests) {
        // If several chests have this type, the first in the map's order is taken.
        if (chest->ChestType == boot::ChestType::Support) {
            return chest;
        }
    }
    return nullptr;
}

RewardList RewardProvider::GetProgressRewards(ProgressionType progressionType, int value) {
    switch (progressionType) {
        case ProgressionType::Level:
            return GetLevelRewards(value);
        // The empty list makes `RewardService::CollectRatingRewards` return before it marks or
        // grants anything.
        case ProgressionType::Rating:
            return {};
    }
    throw engine::ArgumentOutOfRangeError("progressionType",
                                          engine::Format("Unknown progression type: {0}", progressionType));
}

RewardList RewardProvider::GetLevelRewards(int level) {
    RewardList* rewards = _levelRewards.Find(level);
    if (!rewards) {
        return {};
    }
    const boot::RewardCollectionState state =
        GameDataService::Instance().PlayerResources().GetLevelRewardState(level);
    // The reference writes the shards into the table itself, so they stay there after the level is
    // collected. A chest whose spell is still locked is left alone and tested again at the next
    // call. Once the level is collected nothing is replaced, so a chest that was granted as a
    // chest keeps showing as one.
    for (RewardPtr& reward : *rewards) {
        if (state != boot::RewardCollectionState::Collected && IsChestOfOwnedScroll(*reward)) {
            reward = _rewardFactory.CreateUniversalShardReward(RareType::Epic, ShardsForOwnedScroll);
        }
    }
    // The list is copied but its rewards are shared: a caller may add or remove entries without
    // touching the table, but not change a reward.
    return *rewards;
}

RewardList RewardProvider::GetMatchRewards(int level,
                                           const battlefield::MatchProgressResultData& data) const {
    if (data.MatchType != boot::MatchType::Pve && data.MatchType != boot::MatchType::Pvp) {
        throw engine::ArgumentOutOfRangeError("MatchType");
    }
    // A win and a defeat read the same entry. With another result the level is not used, and the
    // support chest is the only possible reward.
    if (data.MatchResult == boot::MatchResult::Win || data.MatchResult == boot::MatchResult::Lose) {
        return (data.MatchType == boot::MatchType::Pve ? _pveRewards : _pvpRewards).ValueOr(level);
    }
    RewardList rewards;
    if (data.SupportChest) {
        AddIfAny(rewards, GetSupportChest());
    }
    return rewards;
}

// An empty optional means that nothing is stored, which is not the same as a stored list without
// rewards.
std::optional<RewardList> RewardProvider::TryGetLeastMatchRewards() const {
    const std::optional<boot::RewardsData>& stored =
        GameDataService::Instance().PlayerResources().LeastMatchRewards();
    return stored ? std::optional(_rewardFactory.CreateRewards(*stored)) : std::nullopt;
}

RewardList RewardProvider::GetRewardsFromProduct(const store::SingleProductData& productData) const {
    RewardList rewards;
    // An item of a class that is not tested here adds nothing and raises no error. The count of a
    // chest or spell item is not read: each adds one entry.
    for (const auto& item : productData.Items) {
        if (const auto* currency = item->As<store::CurrencyProductItem>()) {
            rewards.push_back(_rewardFactory.CreateCurrencyReward(currency->CurrencyType, item->Count));
        } else if (item->As<store::ChestProductItem>()) {
            rewards.push_back(TryGetChest(productData.Id));
        } else if (const auto* shards = item->As<store::ShardProductItem>()) {
            rewards.push_back(_rewardFactory.CreateUniversalShardReward(shards->RareType, item->Count));
        } else if (const auto* spellShards = item->As<store::IndividualShardProductItem>()) {
            rewards.push_back(_rewardFactory.CreateIndividualShardReward(spellShards->SpellId, item->Count));
        } else if (const auto* spell = item->As<store::SpellProductItem>()) {
            rewards.push_back(_rewardFactory.CreateScrollReward(spell->SpellId));
        } else if (const auto* blueprint = item->As<store::BlueprintProductItem>()) {
            GetBlueprintRewardsFromProduct(rewards, *blueprint);
        } else if (const auto* gem = item->As<store::GemProductItem>()) {
            AddIfAny(rewards, _rewardFactory.CreateGemReward(gem->GemId, item->Count));
        } else if (item->As<store::SkipitsProductItem>()) {
            rewards.push_back(_rewardFactory.CreateSkipitsReward(item->Count));
        }
    }
    return rewards;
}

void RewardProvider::GetBlueprintRewardsFromProduct(RewardList& rewards,
                                                    const store::BlueprintProductItem& blueprint) const {
    // Random blueprints are divided with the figures for products, whose chance differs from that
    // for chests. Otherwise the whole count goes into one reward of the given type.
    if (blueprint.Random) {
        AddAll(rewards, _blueprintRewardProvider.CalculateBlueprintsRewards(ProductBlueprintSplitData,
                                                                            blueprint.Count));
    } else {
        rewards.push_back(_rewardFactory.CreateBlueprintReward(blueprint.Type, boot::GearKitType::Default,
                                                               blueprint.Count));
    }
}

}  // namespace rewards
