/*
 * Holds the text keys of the reward kinds and declares the two lookups that turn them into enum
 * values. The constants fill the lookup tables, so changing a text here changes what input is
 * accepted.
 */
#pragma once

#include <string_view>

#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace rewards {

/// The keys by which design sheets name the kinds of reward.
struct RewardConstants {
    // Keep these texts in lower case: the lookups lower the input but compare it with the key as
    // written here.
    static constexpr std::string_view Gold = "gold";
    static constexpr std::string_view Gem = "gem";
    static constexpr std::string_view Scroll = "scroll";
    static constexpr std::string_view ShardUniversalCommon = "shard_uni_common";
    static constexpr std::string_view ShardUniversalRare = "shard_uni_rare";
    static constexpr std::string_view ShardUniversalEpic = "shard_uni_epic";
    // A key of its own, not a prefix for the three below. Keys are compared whole, so "shard_indi"
    // and "shard_indi_rare" lead to different reward types.
    static constexpr std::string_view ShardIndividual = "shard_indi";
    static constexpr std::string_view ShardIndividualCommon = "shard_indi_common";
    static constexpr std::string_view ShardIndividualRare = "shard_indi_rare";
    static constexpr std::string_view ShardIndividualEpic = "shard_indi_epic";
    static constexpr std::string_view ChestWealth = "chestwealth";
    static constexpr std::string_view ChestScroll = "chestscroll";
    static constexpr std::string_view ChestShard = "chestshard";
    // This key and the next stay apart as reward types, but as chest types both become Match.
    static constexpr std::string_view ChestPvE = "chestpve";
    static constexpr std::string_view ChestPvP = "chestpvp";
    static constexpr std::string_view ChestMatch = "chestmatch";
    static constexpr std::string_view ChestLuxury = "chestluxury";
    static constexpr std::string_view ChestMythical = "chestmythical";
    static constexpr std::string_view ChestAdSmall = "chestadsmall";
    static constexpr std::string_view ChestAdSuper = "chestadsuper";
    static constexpr std::string_view ChestSupport = "chestsupport";
    static constexpr std::string_view ChestRating = "chestrating";
    static constexpr std::string_view ChestStage = "cheststage";
    static constexpr std::string_view Experience = "experience";
    static constexpr std::string_view Rating = "rating";
    static constexpr std::string_view Unlock = "unlock";
    static constexpr std::string_view Asset = "asset";
    // The text differs from the constant's name: input must say "prints", and "blueprint" is
    // refused.
    static constexpr std::string_view Blueprint = "prints";

    /// These two ignore case, and throw for any other text.
    static boot::RewardType GetRewardType(std::string_view value);
    // Takes chest keys only; other reward keys throw here although GetRewardType accepts them.
    static boot::ChestType GetChestType(std::string_view value);
};

}  // namespace rewards
