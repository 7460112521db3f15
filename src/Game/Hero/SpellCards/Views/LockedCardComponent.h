#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace store {
class OfferConfig;
class SpellBookOfferRequestChannel;
}  // namespace store

namespace ui {
class Text;
}  // namespace ui

namespace hero {

class SpellCard;

/// The cover of a card that the player does not own, with the way to get it: a level or an offer.
class LockedCardComponent final : public engine::Component {
public:
    void Refresh(const SpellCard& spellCard, bool isLocked);
    /// These two ask for the popup of the offer that sells the card, if there is one.
    void OnOfferButtonClicked();
    void OnLockedCardClicked() { OnOfferButtonClicked(); }

private:
    engine::Ref<engine::SceneObject> lockedCardView;
    engine::Ref<ui::Text> unlockLevelText;
    std::string unlockLevelFormat = "Unlock<br>at level {0}";
    std::vector<engine::Ref<common::AbstractSwitcher>> lockedViewSwitchers;       // first: locked
    std::vector<engine::Ref<common::AbstractSwitcher>> showOfferButtonSwitchers;  // first: sold by an offer
    engine::Ref<store::SpellBookOfferRequestChannel> spellBookOfferRequestChannel;
    engine::Ref<store::OfferConfig> _offerConfigForButton;

    ENGINE_FIELDS(LockedCardComponent, lockedCardView, unlockLevelText, unlockLevelFormat,
                  lockedViewSwitchers, showOfferButtonSwitchers, spellBookOfferRequestChannel)
};

}  // namespace hero
