#include "Game/Legacy/Spells/Cards/SpecialSpellCardView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"
#include "Game/Legacy/Spells/Mana/EnergyService.h"

namespace legacy {

ENGINE_REGISTER(SpecialSpellCardView, &SpecialSpellCardView::OnAdWatchTap)

void SpecialSpellCardView::Initialize(engine::Ref<EnergyService> energyService,
                                      engine::Ref<casting::SpellConfig> config, int level) {
    SpellCardViewBase::Initialize(config, level);
    _energyService = energyService;
    cardUIBgArt->Initialize(*config);
    UpdateSpellReady();
}

void SpecialSpellCardView::OnCasted() {
    _energyService->SpendSpellEnergy(SpellConfig()->id);
    UpdateSpellReady();
}

void SpecialSpellCardView::UpdateSpellReady() {
    const int energy = _energyService->GetSpellEnergy(SpellConfig()->id);
    const bool enoughEnergy = energy > 0;
    energyBalanceText->SetText(engine::Format(chargesTemplate, energy));
    chargesBlock->SetActive(enoughEnergy);
    rechargeBlock->SetActive(!enoughEnergy);
    adFrame->SetActive(!enoughEnergy);
    ShowReadiness(static_cast<float>(_cooldownStepsLeft), enoughEnergy);
}

void SpecialSpellCardView::OnAdWatchTap() {
    _energyService->RechargeEnergyForAd(this);
}

}  // namespace legacy
