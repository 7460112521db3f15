#pragma once

#include "Engine/Core/Event.h"
#include "Game/Hero/SpellCards/Slots/SlotViews.h"

namespace hero {

/// A slot of the deck: a card, a free place or a lock.
class SlotViewController final : public engine::Component {
public:
    void Initialize(int index, int unlockAtLevel);
    void SetSlotState(hero::SlotState state);
    void SetCard(engine::Ref<hero::SpellCard> spellCard);
    void Refresh();
    void OnCardTap() { CardTap.Raise(this); }
    /// Shows the highlight, if the slot has one, while a picked card waits for a slot.
    void EnableHighlightAnimation();
    void DisableHighlightAnimation();

    engine::Ref<hero::SpellCard> SpellCard;
    hero::SlotState SlotState = hero::SlotState::Card;
    int Index = 0;
    int UnlockAtLevel = 0;
    engine::Event<engine::Ref<SlotViewController>> CardTap;

private:
    std::vector<engine::Ref<SlotViewBase>> slotViews;
    engine::OptionalRef<engine::SceneObject> highlight;  // the slot's target for a tap while it glows

    ENGINE_FIELDS(SlotViewController, slotViews, highlight)
};

}  // namespace hero
