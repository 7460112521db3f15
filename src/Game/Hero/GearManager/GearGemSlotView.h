/*
 * Holds the gem, the index and the widgets of one slot, and leaves every decision about the gear
 * to an `IGemManager`. A tap does not alter the slot's look by itself; that changes when a state
 * setter is called.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Hero/GearManager/IGemManager.h"

namespace common {
class AbstractSwitcher;
}

namespace ui {
class Text;
}

namespace hero {

class GearTypeUIInfoCollection;
class GemView;

/// One gem slot of a piece: filled, empty or locked.
class GearGemSlotView final : public engine::Component {
public:
    // Call this before the slot can be tapped or locked, as both use `_manager`.
    void Initialize(engine::Ref<IGemManager> manager, int slotIndex);
    // Independent of the slot's state: a lit slot may be filled, empty or locked, and stays lit
    // when that changes.
    void SetHighlighted(bool isLit);
    void SetGemState(const Gem& gem);
    void SetEmptyState() { SetState(std::nullopt, false); }
    void SetLockedState(int unlockLevel);

    void Remove();
    // Forwarded in every state, even locked; the manager has to turn down a tap that does not fit.
    void OnAnyStateTap() { _manager->TryInsert(_slotIndex); }

private:
    void SetState(std::optional<Gem> gem, bool isLocked);

    engine::Ref<GearTypeUIInfoCollection> gearTypeUIInfoCollection;
    // {0} is the level and {1} the gear's title, so level 5 and "Hat" read "Unlocked at Hat level
    // 5".
    std::string lockedTemplate = "Unlocked at {1} level {0}";
    engine::Ref<GemView> gemView;
    engine::Ref<ui::Text> description;
    engine::Ref<ui::Text> lockedTextField;
    engine::Ref<engine::SceneObject> detailsContainer;
    engine::Ref<engine::SceneObject> emptyContainer;
    engine::Ref<engine::SceneObject> lockedContainer;
    std::vector<engine::Ref<common::AbstractSwitcher>> highlightSwitchers;
    std::vector<engine::Ref<common::AbstractSwitcher>> emptySlotSwitchers;
    std::vector<engine::Ref<common::AbstractSwitcher>> lockedSlotSwitchers;
    // Has a value only while the slot shows a gem.
    std::optional<Gem> _gem;
    engine::Ref<IGemManager> _manager;
    int _slotIndex = 0;

    ENGINE_FIELDS(GearGemSlotView, gearTypeUIInfoCollection, lockedTemplate, gemView, description,
                  lockedTextField, detailsContainer, emptyContainer, lockedContainer, highlightSwitchers,
                  emptySlotSwitchers, lockedSlotSwitchers)
};

}  // namespace hero
