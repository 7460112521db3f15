/*
 * Draws the gem slots of one piece from its current state. Initialize must run first: it gives
 * each slot view its index and the manager, which Refresh then asks for the selected gem. Refresh
 * puts each slot into one of three states, then sets its highlight.
 */
#include "Game/Hero/GearManager/GearSlotsListView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Hero/GearManager/GearGemSlotView.h"
#include "Game/Hero/GearSystem/Gear.h"
#include "Game/Hero/GearSystem/PlayerGear.h"

namespace hero {

ENGINE_REGISTER(GearSlotsListView)

void GearSlotsListView::Initialize(engine::Ref<IGemManager> manager) {
    _manager = manager;
    for (int index = 0; index < engine::Count(detailsListItemView); ++index) {
        detailsListItemView[index]->Initialize(manager, index);
    }
}

void GearSlotsListView::Refresh(const Gear& gear) {
    const engine::Ref<PlayerGear> playerGear = boot::MetaGameContext::Instance()->PlayerGear();
    const std::optional<Gem> selected = _manager->TryGetSelectedGem();
    for (int index = 0; index < engine::Count(detailsListItemView); ++index) {
        GearGemSlotView& slot = *detailsListItemView[index];
        // With 2 unlocked slots, indexes 0 and 1 show a gem or an empty slot, and index 2 onward
        // shows the level that unlocks it.
        if (index >= gear.UnlockedGemSlots) {
            slot.SetLockedState(PlayerGear::GetSlotUnlockLevel(gear.Type, index));
        } else if (const std::optional<Gem> gem = gear.GemAt(index)) {
            slot.SetGemState(*gem);
        } else {
            slot.SetEmptyState();
        }
        // Set on every pass, so that slots lose the highlight once no gem is selected.
        slot.SetHighlighted(selected && playerGear->CanPlaceGem(*selected, gear.Type, index));
    }
}

}  // namespace hero
