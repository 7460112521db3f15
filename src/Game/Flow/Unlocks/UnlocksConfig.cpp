/*
 * Finds an item's entry by its type; where an item is listed twice, the earlier entry wins.
 */
#include "Game/Flow/Unlocks/UnlocksConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace flow {

ENGINE_REGISTER(UnlocksConfig)

const UnlockData* UnlocksConfig::Find(boot::UnlockItemType item) const {
    return engine::FindIf(unlocks, [item](const UnlockData& entry) { return entry.item == item; });
}

}  // namespace flow
