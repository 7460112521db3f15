#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Boot/GameData/Enums/ProgressEnums.h"
#include "Game/Flow/Unlocks/UnlockAnimationData.h"

namespace flow {

/// When and how one feature or deck slot opens.
struct UnlockData {
    int level = 0;
    bool ignoreLevelCondition = false;  // only a forced unlock opens it
    boot::UnlockItemType item = boot::UnlockItemType::Undefined;
    bool needUnlockPopUp = false;
    UnlockAnimationData unlockAnimationData;

    ENGINE_FIELDS(UnlockData, level, ignoreLevelCondition, item, needUnlockPopUp, unlockAnimationData)
};

/// The features that open with the player's level, in the order in which they are processed.
class UnlocksConfig final : public engine::Asset {
public:
    const std::vector<UnlockData>& Unlocks() const { return unlocks; }

    /// The item's first entry, or null.
    const UnlockData* Find(boot::UnlockItemType item) const;

private:
    std::vector<UnlockData> unlocks;

    ENGINE_FIELDS(UnlocksConfig, unlocks)
};

constexpr bool IsDeckSlot(boot::UnlockItemType item) {
    return item >= boot::UnlockItemType::Slot1 && item <= boot::UnlockItemType::Slot5;
}

}  // namespace flow
