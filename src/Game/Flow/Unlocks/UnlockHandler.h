#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Flow/Unlocks/UnlocksConfig.h"

namespace rewards {
class ProgressService;
}  // namespace rewards

namespace flow {

class UnlockableItem;
class UnlockPopupAnimation;

/// Opens features and deck slots as the player's level reaches them: records and saves each, shows its popup,
/// then unlocks its controls. What was recorded earlier opens silently when the main screen starts.
class UnlockHandler final : public engine::Component {
public:
    /// Opens what the player's level has earned.
    void Initialize();
    void UnlockItems(int playerLevel) { Start(UnlockRoutine(playerLevel)); }
    /// Whatever the level. Each call for a deck slot opens one more, even for an item that is recorded.
    engine::RoutineHandle ForceUnlock(boot::UnlockItemType item, bool animated) {
        return Start(ForceUnlockRoutine(item, animated));
    }
    engine::Routine ForceUnlockRoutine(boot::UnlockItemType item, bool animated);

    /// Throws for an item without an entry.
    int GetRequiredLevel(boot::UnlockItemType item) const;
    int GetSlotRequiredLevel(int slotIndex) const;

    const std::vector<engine::Ref<UnlockableItem>>& UnlockableItems() const { return unlockables; }

    /// Raised for each control that opens, unless it opens silently.
    engine::Event<boot::UnlockItemType> OnUnlocked;

private:
    void FirstUpdate() override;
    void OnLevelUp(int playerLevel) { UnlockItems(playerLevel); }

    engine::Routine UnlockRoutine(int playerLevel);
    engine::Routine ProcessUnlockItem(boot::UnlockItemType item);
    engine::Routine UnlockDataViewRoutine(UnlockData entry, bool animated);
    engine::Routine UnlockItemViewRoutine(UnlockData entry, engine::Ref<UnlockableItem> view);

    engine::Ref<UnlocksConfig> config;
    engine::Ref<rewards::ProgressService> progressService;
    engine::Ref<UnlockPopupAnimation> popupAnimation;
    std::vector<engine::Ref<UnlockableItem>> unlockables;

    ENGINE_FIELDS(UnlockHandler, config, progressService, popupAnimation, unlockables)
};

}  // namespace flow
