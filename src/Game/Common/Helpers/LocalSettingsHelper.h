/*
 * Wraps single keys of the key-value store in typed getters and setters. Nothing is cached here:
 * each call fetches the store service and goes straight to it, so that service must be available
 * before the first use. Flags and the team are kept as integers.
 */
#pragma once

#include <string>

#include "Engine/Core/Registry.h"
#include "Engine/Services/IKeyValueStore.h"

namespace boot {
// Declared without its values, which is enough for the casts to and from int below and spares
// includers the full definition.
enum class FigureTeam;
}

namespace common {

/// The small settings that lie directly in the key-value store, outside the player's records.
class LocalSettingsHelper {
public:
    // Each string is the name that its value is saved under, so changing one leaves the values
    // already stored under the old name unread.
    static constexpr const char* LastBadgeShownKey = "LastBadgeShownKey";
    static constexpr const char* CustomBalanceKey = "CustomBalanceKey";
    static constexpr const char* BalanceVariantKey = "BalanceVariantKey";
    static constexpr const char* MobSizeKey = "MobSizeKey";
    static constexpr const char* PlayerNicknameKey = "PlayerNicknameKey";
    static constexpr const char* RacePrefsKey = "RacePrefsKey";
    static constexpr const char* ManaPrefsKey = "ManaPrefsKey";
    static constexpr const char* RandomTeamPrefsKey = "RandomTeamPrefsKey";

    /// The last rank whose badge animation was shown.
    static int GetLastTargetRatingShown() { return Store().GetInt(LastBadgeShownKey); }
    static void SetLastTargetRatingShown(int rank) { Store().SetInt(LastBadgeShownKey, rank); }

    // Just a stored 1 counts as on; the setter's bool becomes 1 or 0.
    static bool GetCustomBalance() { return Store().GetInt(CustomBalanceKey) == 1; }
    static void SetCustomBalance(bool isEnabled) { Store().SetInt(CustomBalanceKey, isEnabled); }

    static int GetBalanceVariant() { return Store().GetInt(BalanceVariantKey); }
    static void SetBalanceVariant(int variant) { Store().SetInt(BalanceVariantKey, variant); }

    // The second argument is the fallback, so a size that was never saved reads as 1.
    static float GetMobsSize() { return Store().GetFloat(MobSizeKey, 1); }
    static void SetMobsSize(float size) { Store().SetFloat(MobSizeKey, size); }

    // Reads as "You" until a nickname is saved.
    static std::string GetPlayerNickname() { return Store().GetString(PlayerNicknameKey, "You"); }
    static void SetPlayerNickname(std::string nickname) {
        Store().SetString(PlayerNicknameKey, std::move(nickname));
    }

    // The team is saved by its number, so renumbering FigureTeam would change what stored values
    // mean.
    static boot::FigureTeam GetRace() { return static_cast<boot::FigureTeam>(Store().GetInt(RacePrefsKey)); }
    static void SetRace(boot::FigureTeam team) { Store().SetInt(RacePrefsKey, static_cast<int>(team)); }

    static int GetMana() { return Store().GetInt(ManaPrefsKey); }
    static void SetMana(int mana) { Store().SetInt(ManaPrefsKey, mana); }

    static bool GetRandomTeam() { return Store().GetInt(RandomTeamPrefsKey) == 1; }
    static void SetRandomTeam(bool isEnabled) { Store().SetInt(RandomTeamPrefsKey, isEnabled); }

private:
    static engine::IKeyValueStore& Store() { return engine::Service<engine::IKeyValueStore>(); }
};

}  // namespace common
