#pragma once

#include "Engine/Core/Checked.h"
#include "Engine/Scene/Component.h"
#include "Engine/Scene/SceneObject.h"
#include "Game/Hero/SpellCards/SpellCard.h"
#include "Game/Hero/SpellCards/Views/CardViewSelectable.h"

namespace hero {

/// The base of the views that draw a card in some of its states.
class CardViewBase : public engine::Component {
public:
    bool Serves(boot::CardState cardState) const { return engine::Contains(state, cardState); }
    /// An empty link for a view that cannot be selected.
    engine::Ref<CardViewSelectable> Selectable() const { return selectable; }
    /// The view is active exactly when it serves that state.
    virtual void Refresh(const SpellCard& /*spellCard*/, boot::CardState cardState, bool /*isInDeck*/) {
        SetActive(Serves(cardState));
    }
    void SetActive(bool active) { Owner().SetActive(active); }

private:
    std::vector<boot::CardState> state;
    engine::OptionalRef<CardViewSelectable> selectable;

    ENGINE_FIELDS(CardViewBase, state, selectable)
};

}  // namespace hero
