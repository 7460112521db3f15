#pragma once

#include <functional>

#include "Engine/Core/Object.h"
#include "Engine/Routines/Routine.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace devtools {

/// The designers' cheats. Each routine changes the player's state, waits for the saves and then runs its
/// callback, if it was given one. An error, such as spending more than is owned, ends it before that.
class GameDesignPanel final : public engine::Object {
public:
    using Callback = std::function<void()>;

    static GameDesignPanel& Instance();

    // These are kept on the device. They only preset the panel's own rows, and change no match.
    bool UseCustomBalance() const;
    void SetCustomBalance(bool useCustomBalance);
    int GetCurrentBalanceVariant() const;
    void SetBalanceVariant(int variant);
    /// A stored size that is not above 0 is first replaced by 1.
    float GetMobsSize();
    void SetMobsSize(float size);

    /// These two show nothing when no advertisement is ready, and give no reward.
    void ShowInterstitial();
    void ShowRewarded();

    engine::Routine AddSkipits(int count, Callback callback = {});
    engine::Routine SpendSkipits(int count, Callback callback = {});
    engine::Routine AddCurrency(boot::CurrencyType type, int count, Callback callback = {});
    engine::Routine SpendCurrency(boot::CurrencyType type, int count, Callback callback = {});
    engine::Routine AddUniversalShards(boot::RareType rareType, int count, Callback callback = {});
    engine::Routine AddIndividualShards(boot::SpellId spellId, int count, Callback callback = {});
    /// Spends all gold, gems and shards.
    engine::Routine ClearBalance();

    /// Adds `duplicateCount` copies each of `uniqCount` different random gems. Only on the main screen.
    engine::Routine AddGemsToInventory(int uniqCount, int duplicateCount);
    /// Also empties their sockets, which leaves the last preset selected. Only on the main screen.
    engine::Routine RemoveAllGemsFromInventory();

    /// In every preset, and without opening sockets.
    engine::Routine UpgradeAllGears(int levelToAdd);
    engine::Routine AddBlueprintsToAllGears(int count);
    /// In the current preset only, whose pieces go back to their first two sockets.
    engine::Routine SetAllGearLevel(int level);

    /// Unlocks a locked card, and puts it into the first empty deck slot if there is one.
    engine::Routine UnlockSpell(boot::SpellId spellId, Callback callback = {});
};

}  // namespace devtools
