#pragma once

#include <string>

#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"

namespace casting {
class CardUIBgArt;
}

namespace legacy {

class EnergyService;

/// The card of a spell that costs a charge. Without any it offers an advertisement.
class SpecialSpellCardView final : public SpellCardViewBase {
public:
    void Initialize(engine::Ref<EnergyService> energyService, engine::Ref<casting::SpellConfig> config,
                    int level);

    void OnCasted() override;
    void UpdateSpellReady() override;
    void OnAdWatchTap();

private:
    void UpdateEnoughEnergy();
    void SetEnergyEnoughColor();
    void SetEnergyNotEnoughColor();
    void UseEnergy();

    engine::Ref<casting::CardUIBgArt> cardUIBgArt;
    engine::Ref<ui::Text> energyBalanceText;
    engine::Ref<engine::SceneObject> adFrame;
    engine::Ref<engine::SceneObject> chargesBlock;
    engine::Ref<engine::SceneObject> rechargeBlock;
    std::string chargesTemplate = "Charges: {0}";
    engine::Ref<EnergyService> _energyService;
    int _cooldownStepsLeft = 0;  // the card cools down by steps, of which it is never given any
    bool _enoughEnergy = false;

    ENGINE_FIELDS(SpecialSpellCardView, cardUIBgArt, energyBalanceText, adFrame, chargesBlock, rechargeBlock,
                  chargesTemplate)
};

}  // namespace legacy
