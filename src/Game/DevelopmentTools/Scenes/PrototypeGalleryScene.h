#pragma once

#include <vector>

#include "Engine/Scene/Component.h"

namespace bonuses {
class ManaService;
}

namespace casting {
class SpellConfig;
}

namespace legacy {
class DeckCardCastAnimator;
class DeckUIContainer;
class EnergyService;
class SpecialSpellCardView;
class SpellCardRewardAnimationView;
class SpellCardViewBase;
}  // namespace legacy

namespace devtools {

/// Fills the cards of the prototype's gallery. There is no field to cast on, so a tap on a card pays for a
/// cast.
class PrototypeGalleryScene final : public engine::Component {
private:
    void FirstUpdate() override;
    void Offer(engine::Ref<legacy::SpellCardViewBase> card);
    void Cast(engine::Ref<legacy::SpellCardViewBase> card);

    engine::Ref<bonuses::ManaService> manaService;
    engine::Ref<legacy::DeckUIContainer> deck;
    std::vector<engine::Ref<casting::SpellConfig>> manaSpells;
    engine::Ref<legacy::EnergyService> energyService;
    engine::Ref<legacy::SpecialSpellCardView> energyCard;
    engine::Ref<casting::SpellConfig> energySpell;
    int charges = 2;  // at the start, and for an advertisement
    engine::Ref<legacy::SpellCardRewardAnimationView> lastCast;
    engine::Ref<legacy::DeckCardCastAnimator> castAnimator;
    engine::RoutineHandle _flash;

    ENGINE_FIELDS(PrototypeGalleryScene, manaService, deck, manaSpells, energyService, energyCard,
                  energySpell, charges, lastCast, castAnimator)
};

}  // namespace devtools
