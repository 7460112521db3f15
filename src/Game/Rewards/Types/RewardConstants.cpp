/*
 * Turns the text keys of rewards and chests into enum values. Both public lookups hold a constant
 * table of key and value and hand it to Parse, which does the matching and the refusal. A new kind
 * therefore needs a key constant and a row in each table that should accept it.
 */
#include "Game/Rewards/Types/RewardConstants.h"

#include <utility>

#include "Engine/Core/Errors.h"
#include "Engine/Core/Strings.h"

namespace rewards {

using boot::ChestType;
using boot::RewardType;

namespace {

// The table's size is deduced from the array, so rows can be added without touching a count. The
// scan goes from the top, and the first matching row wins.
template <class Type, size_t Size>
Type Parse(const std::pair<std::string_view, Type> (&keys)[Size], std::string_view value,
           std::string refusal) {
    // Only the incoming text is lowered, never the table's key, so a key with a capital letter
    // could not be matched.
    const std::string lowerCase = engine::ToLower(value);
    for (const auto& [key, type] : keys) {
        if (key == lowerCase) {
            return type;
        }
    }
    // The message carries the text as it was passed in, with its own case, so that it can be found
    // in the source data.
    throw engine::ArgumentOutOfRangeError("value", refusal.append(value));
}

}  // namespace

// In the rows, an unqualified name such as Gold is the key constant of RewardConstants, while the
// enum value needs its RewardType prefix.
RewardType RewardConstants::GetRewardType(std::string_view value) {
    static constexpr std::pair<std::string_view, RewardType> Keys[] = {
        {Gold, RewardType::Gold},
        {Gem, RewardType::Gem},
        {Scroll, RewardType::Scroll},
        {ShardUniversalCommon, RewardType::ShardUniversalCommon},
        {ShardUniversalRare, RewardType::ShardUniversalRare},
        {ShardUniversalEpic, RewardType::ShardUniversalEpic},
        {ShardIndividual, RewardType::ShardIndividual},
        {ShardIndividualCommon, RewardType::ShardIndividualCommon},
        {ShardIndividualRare, RewardType::ShardIndividualRare},
        {ShardIndividualEpic, RewardType::ShardIndividualEpic},
        {ChestWealth, RewardType::ChestWealth},
        {ChestScroll, RewardType::ChestScroll},
        {ChestShard, RewardType::ChestShard},
        {ChestPvE, RewardType::ChestPvE},
        {ChestPvP, RewardType::ChestPvP},
        {ChestMatch, RewardType::ChestMatch},
        {ChestLuxury, RewardType::ChestLuxury},
        {ChestMythical, RewardType::ChestMythical},
        {ChestAdSmall, RewardType::ChestAdSmall},
        {ChestAdSuper, RewardType::ChestAdSuper},
        {ChestSupport, RewardType::ChestSupport},
        {ChestRating, RewardType::ChestRating},
        {ChestStage, RewardType::ChestStage},
        {Experience, RewardType::Experience},
        {Rating, RewardType::Rating},
        {Unlock, RewardType::Unlock},
        {Asset, RewardType::Asset},
        {Blueprint, RewardType::BluePrint},
    };
    return Parse(Keys, value, "Unknown reward type: ");
}

// Several keys may share a type: "chestpve" and "chestpvp" both give Match, so the key cannot be
// recovered from the result. A reward key that is not in this table, such as "gold", throws.
ChestType RewardConstants::GetChestType(std::string_view value) {
    static constexpr std::pair<std::string_view, ChestType> Keys[] = {
        {ChestWealth, ChestType::Wealth},     {ChestScroll, ChestType::Scroll},
        {ChestShard, ChestType::Shards},      {ChestPvE, ChestType::Match},
        {ChestPvP, ChestType::Match},         {ChestLuxury, ChestType::Luxury},
        {ChestMythical, ChestType::Mythical}, {ChestAdSmall, ChestType::AdSmall},
        {ChestAdSuper, ChestType::AdSuper},   {ChestSupport, ChestType::Support},
        {ChestRating, ChestType::Rating},     {ChestStage, ChestType::Stage},
    };
    return Parse(Keys, value, "Unknown chest type: ");
}

}  // namespace rewards
