/*
 * Shows a chest reward with its count and its glow. The chest view is spawned again only for a
 * different reward object, while the glow and the count are updated on each call.
 */
#include "Game/Rewards/Items/ProgressChestRewardItem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Widgets/ChestView.h"

namespace rewards {

ENGINE_REGISTER(ProgressChestRewardItem)

void ProgressChestRewardItem::Initialize(const std::shared_ptr<ChestReward>& chest, bool isGlowed) {
    const ChestImages& images = rewardImagesConfig->FindChest(engine::Require(chest, "chest").ChestType);
    // This compares pointers, not contents: an equal chest in a new object still replaces the
    // view. Holding the last reward also keeps its address from being reused by another chest.
    if (chest != _lastReward) {
        if (_spawnedChestView) {
            _spawnedChestView->Owner().Destroy();
        }
        _spawnedChestView = images.chestImagesPrefab.Instantiate(container);
        _lastReward = chest;
    }
    isGlowed ? _spawnedChestView->ShowGlow() : _spawnedChestView->HideGlow();
    count->SetText(engine::Format(countFormat, chest->Count));
}

}  // namespace rewards
