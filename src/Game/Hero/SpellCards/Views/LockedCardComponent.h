#pragma once

#include "Engine/Scene/Component.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace ui {
class Text;
}  // namespace ui

namespace hero {

class SpellCard;

/// The cover of a card that the player does not own, with the way to get it: a level or an offer.
class LockedCardComponent final : public engine::Component {
public:
    void Refresh(const SpellCard& spellCard, bool isLocked);

private:
    engine::Ref<engine::SceneObject> lockedCardView;
    engine::Ref<ui::Text> unlockLevelText;
    std::string unlockLevelFormat = "Unlock<br>at level {0}";
    std::vector<engine::Ref<common::AbstractSwitcher>> lockedViewSwitchers;       // first: locked
    std::vector<engine::Ref<common::AbstractSwitcher>> showOfferButtonSwitchers;  // first: sold by an offer

    ENGINE_FIELDS(LockedCardComponent, lockedCardView, unlockLevelText, unlockLevelFormat,
                  lockedViewSwitchers, showOfferButtonSwitchers)
};

}  // namespace hero
