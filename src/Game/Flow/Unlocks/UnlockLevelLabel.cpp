/*
 * Writes the level of the item's first config entry into the label through `format`: level 7 with
 * the default template reads "on Lvl 7".
 */
#include "Game/Flow/Unlocks/UnlockLevelLabel.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Flow/Unlocks/UnlockableItem.h"
#include "Game/Flow/Unlocks/UnlocksConfig.h"

namespace flow {

ENGINE_REGISTER(UnlockLevelLabel)

void UnlockLevelLabel::UpdateText() {
    if (const UnlockData* entry = config->Find(unlockableItem->UnlockType())) {
        text->SetText(engine::Format(format, entry->level));
    }
}

}  // namespace flow
