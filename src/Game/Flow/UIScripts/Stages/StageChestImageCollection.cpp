/*
 * Looks a chest state up in an authored list and returns its sprite.
 */
#include "Game/Flow/UIScripts/Stages/StageChestImageCollection.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"

namespace flow {

ENGINE_REGISTER(StageChestImageCollection)

engine::Sprite StageChestImageCollection::GetStateImage(boot::ChestViewState state) const {
    const ChestStateImage* image = engine::FindIf(
        chestStateImages, [state](const ChestStateImage& entry) { return entry.state == state; });
    // The empty sprite tests false, which is how StageChestView::RefreshIcon notices a missing
    // entry.
    return image ? image->sprite : engine::Sprite();
}

}  // namespace flow
