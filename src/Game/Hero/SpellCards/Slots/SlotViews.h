#pragma once

#include "Engine/Core/Enum.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Text;
}  // namespace ui

namespace hero {

// The three looks of a deck slot.

class CardViewController;
class SpellCard;

enum class SlotState { Card = 0, Add = 1, Locked = 2 };
ENGINE_ENUM(SlotState, Card, Add, Locked)

class SlotViewBase : public engine::Component {
public:
    SlotState State() const { return state; }
    /// The link is empty for a slot without a card.
    virtual void Refresh(const engine::Ref<SpellCard>& /*spellCard*/) {}
    void SetActive(bool active);

private:
    SlotState state = SlotState::Card;

    ENGINE_FIELDS(SlotViewBase, state)
};

class CardSlotView final : public SlotViewBase {
public:
    void Refresh(const engine::Ref<SpellCard>& spellCard) override;

private:
    engine::Ref<CardViewController> cardViewController;

    ENGINE_FIELDS(CardSlotView, cardViewController)
};

class AddSlotView final : public SlotViewBase {};

class LockedSlotView final : public SlotViewBase {
public:
    /// Puts the level into the "{0}" of the authored text.
    void SetRequiredLevel(int level);

private:
    engine::Ref<ui::Text> levelText;
    std::optional<std::string> _levelFormat;

    ENGINE_FIELDS(LockedSlotView, levelText)
};

}  // namespace hero
