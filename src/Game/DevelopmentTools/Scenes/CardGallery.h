#pragma once

#include "Engine/Scene/Component.h"

namespace hero {
class CardDetailsView;
class SlotViewController;
class SpellCardService;
}  // namespace hero

namespace devtools {

/// Drives the card views that no screen of the game uses: the deck slots, whose cards open the compact
/// details window.
class CardGallery final : public engine::Component {
private:
    void FirstUpdate() override;

    engine::Ref<hero::SpellCardService> cardService;
    engine::Ref<hero::CardDetailsView> detailsView;
    engine::Ref<hero::SlotViewController> cardSlot;
    engine::Ref<hero::SlotViewController> freeSlot;
    engine::Ref<hero::SlotViewController> lockedSlot;
    int lockedUntilLevel = 5;

    ENGINE_FIELDS(CardGallery, cardService, detailsView, cardSlot, freeSlot, lockedSlot, lockedUntilLevel)
};

}  // namespace devtools
