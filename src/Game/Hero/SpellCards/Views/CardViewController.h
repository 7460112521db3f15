#pragma once

#include "Engine/Core/Event.h"
#include "Game/Hero/SpellCards/Views/CardViewBase.h"

namespace hero {

/// A card in a list. Of its state views it shows the one that fits the card's state.
class CardViewController final : public engine::Component {
public:
    void Initialize(engine::Ref<hero::SpellCard> spellCard);
    engine::Ref<hero::SpellCard> SpellCard() const { return _spellCard; }
    /// Also deselects it, without notice.
    void Refresh();
    /// The first view that serves the state; throws if none does.
    CardViewBase& GetCardView(boot::CardState state) const;
    void DeselectQuiet();

    void OnInfoTap() { OnInfoButtonTapAction.Raise(this); }
    void OnSelectTap() { OnSelectButtonTapAction.Raise(this); }
    void OnUpgradeTap() { OnUpgradeButtonTapAction.Raise(this); }
    void TriggerToggleSelection(bool isSelected) { OnToggleSelection.Raise(this, isSelected); }

    engine::Event<engine::Ref<CardViewController>> OnInfoButtonTapAction;
    engine::Event<engine::Ref<CardViewController>> OnSelectButtonTapAction;
    engine::Event<engine::Ref<CardViewController>> OnUpgradeButtonTapAction;
    engine::Event<engine::Ref<CardViewController>, bool> OnToggleSelection;

private:
    std::vector<engine::Ref<CardViewBase>> cardViews;
    engine::Ref<hero::SpellCard> _spellCard;

    ENGINE_FIELDS(CardViewController, cardViews)
};

}  // namespace hero
