/*
 * Holds the strings under which resources are reported and builds the shard keys from an enum name
 * and a common suffix, so that callers share one spelling.
 */
#pragma once

#include <string>

#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"
#include "Game/Common/LoggerSystem/GameEvent.h"

namespace rewards {

/// The player's balances under the names that analytics knows them by.
struct ResourceHelper {
    // These texts are the keys themselves, so editing one changes the name under which that
    // resource is reported.
    struct ResourceKeys {
        static constexpr const char* Shards = "Shards";
        static constexpr const char* Blueprints = "Blueprints";
        static constexpr const char* Skipits = "Skipits";
        static constexpr const char* Soft = "Soft";
        static constexpr const char* Hard = "Hard";
    };

    /// Throws before the player data are loaded.
    static common::ResourceAmounts GetResources();

    // The name comes first with no separator, so Rare gives "RareShards".
    static std::string GetShardResourceKey(boot::RareType rareType) {
        return engine::EnumName(rareType) + ResourceKeys::Shards;
    }
    // Built in the same way as the rarity keys, so a spell and a rarity with the same name would
    // share a key.
    static std::string GetShardResourceKey(boot::SpellId spellId) {
        return engine::EnumName(spellId) + ResourceKeys::Shards;
    }
    static std::string GetBlueprintResourceKey(boot::GearResourceType gearResourceType);
};

}  // namespace rewards
