/*
 * Unlocks features and opens the controls that belong to them. The config gives each item's level
 * and popup, the player's progress records what is unlocked, and the unlockables are the controls.
 * UnlockRoutine walks the config for a level, while ForceUnlockRoutine takes one item whatever the
 * level. Both record and save a newly unlocked item before they open its controls.
 */
#include "Game/Flow/Unlocks/UnlockHandler.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Scene/RectTransform.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Unlocks/UnlockPopupAnimation.h"
#include "Game/Flow/Unlocks/UnlockableItem.h"
#include "Game/Rewards/Progressions/ProgressService.h"

namespace flow {

using boot::UnlockItemType;

ENGINE_REGISTER(UnlockHandler)

namespace {

boot::PlayerProgressModel& Progress() {
    return boot::GameDataService::Instance().PlayerProgress();
}

}  // namespace

void UnlockHandler::FirstUpdate() {
    Initialize();
    progressService->OnLevelUp.Subscribe(this, &UnlockHandler::OnLevelUp);
}

void UnlockHandler::Initialize() {
    UnlockItems(Progress().Level());
}

int UnlockHandler::GetRequiredLevel(UnlockItemType item) const {
    const UnlockData* entry = config->Find(item);
    if (!entry) {
        throw engine::InvalidOperationError("No unlock entry for " + engine::EnumName(item));
    }
    return entry->level;
}

int UnlockHandler::GetSlotRequiredLevel(int slotIndex) const {
    // Relies on the slots following Slot1 in the enum: index 0 is Slot1 and index 2 lies two
    // values on. The saturating add keeps a huge index from wrapping round to a valid item.
    const auto item = static_cast<UnlockItemType>(
        engine::SaturatingAdd(static_cast<int>(UnlockItemType::Slot1), slotIndex));
    if (!IsDeckSlot(item)) {
        throw engine::ArgumentOutOfRangeError("slotIndex");
    }
    return GetRequiredLevel(item);
}

// Runs alongside any other, each reading the recorded items as it reaches an entry. One that meets another's
// popup still up gives up its own after the popup's wait, and opens its controls without it.
engine::Routine UnlockHandler::UnlockRoutine(int playerLevel) {
    for (const UnlockData& entry : config->Unlocks()) {
        if (playerLevel < entry.level) {
            continue;
        }
        // A recorded item opens silently, with no popup and no OnUnlocked. An unrecorded one that
        // ignores the level condition fits neither branch and is left for ForceUnlockRoutine.
        if (engine::Contains(Progress().UnlockedItems(), entry.item)) {
            co_await UnlockDataViewRoutine(entry, false);
        } else if (!entry.ignoreLevelCondition) {
            // Saved before the popup, so that an item whose animation is cut short is already
            // recorded and opens silently on a later pass.
            co_await ProcessUnlockItem(entry.item);
            co_await UnlockDataViewRoutine(entry, true);
        }
    }
}

engine::Routine UnlockHandler::ForceUnlockRoutine(UnlockItemType item, bool animated) {
    co_await ProcessUnlockItem(item);
    // An item without a config entry is still recorded, but none of its controls open here.
    if (const UnlockData* entry = config->Find(item)) {
        co_await UnlockDataViewRoutine(*entry, animated);
    }
}

engine::Routine UnlockHandler::ProcessUnlockItem(UnlockItemType item) {
    // The check goes by enum order, so a new item has to stand between Undefined and MetaTower to
    // be accepted.
    if (item <= UnlockItemType::Undefined || item > UnlockItemType::MetaTower) {
        throw engine::ArgumentOutOfRangeError("unlockItemType", engine::EnumName(item));
    }
    // A deck slot changes two records, the card slots and the item list, and both are set before
    // the one save.
    if (IsDeckSlot(item)) {
        Progress().UnlockCardSlot();
    }
    Progress().UnlockItem(item);
    co_await Progress().ApplyChanges();
}

// The entry is taken by value, so the routine holds its own copy across the waits. Controls of the
// same item are animated one after another.
engine::Routine UnlockHandler::UnlockDataViewRoutine(UnlockData entry, bool animated) {
    for (const engine::Ref<UnlockableItem>& view : unlockables) {
        if (view->UnlockType() != entry.item) {
            continue;
        }
        if (animated) {
            co_await UnlockItemViewRoutine(entry, view);
        } else {
            common::Logger::LogDebug(this, "SilentUnlock: " + engine::EnumName(entry.item));
            view->Unlock();
        }
    }
}

engine::Routine UnlockHandler::UnlockItemViewRoutine(UnlockData entry, engine::Ref<UnlockableItem> view) {
    if (entry.needUnlockPopUp) {
        // The animation needs a RectTransform to work from; a control without one is logged and
        // still unlocked below.
        if (const auto rect =
                engine::Ref<engine::Transform>(view->GetTransform()).As<engine::RectTransform>()) {
            popupAnimation->Owner().SetActive(true);
            co_await popupAnimation->ShowUnlockAnimation(entry.unlockAnimationData, rect);
        } else {
            common::Logger::LogError(this, "Failed to animate unlocked item");
        }
    }
    view->Unlock();
    // Raised for each control, not each item, so an item with two animated controls raises it
    // twice.
    OnUnlocked.Raise(entry.item);
}

}  // namespace flow
