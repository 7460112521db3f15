#pragma once

#include <string>

#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"

namespace casting {
class CardUIBgArt;
}

namespace legacy {

class EnergyService;

/// The card of a spell that costs a charge. Without any it offers an advertisement. After a cast it cools
/// down by steps of one second of game time, as many as its spell's cooldown rounds up to.
class SpecialSpellCardView final : public SpellCardViewBase {
public:
    void Initialize(engine::Ref<EnergyService> energyService, engine::Ref<casting::SpellConfig> config,
                    int level);

    void OnCasted() override;
    void UpdateSpellReady() override;
    void OnAdWatchTap();

private:
    void Update() override;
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
    int _cooldownStepsLeft = 0;
    float _stepSecondsPassed = 0;  // of game time, in the step under way
    bool _enoughEnergy = false;

    ENGINE_FIELDS(SpecialSpellCardView, cardUIBgArt, energyBalanceText, adFrame, chargesBlock, rechargeBlock,
                  chargesTemplate)
};

}  // namespace legacy
