/*
 * Drives a card whose casts are paid from a per-spell energy balance. A cast turns the cooldown
 * into whole steps and spends energy, `Update` then counts the steps down, and a frame that ends a
 * step reads the balance again and refreshes the card. The end of the cooldown is announced
 * through `cooledDown`. `Initialize` must come first, as the other public methods rely on the
 * service that it stores.
 */
#include "Game/Legacy/Spells/Cards/SpecialSpellCardView.h"

#include <algorithm>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"
#include "Game/Legacy/Spells/Mana/EnergyService.h"

namespace legacy {

namespace {

constexpr float StepSeconds = 1;

}  // namespace

ENGINE_REGISTER(SpecialSpellCardView, &SpecialSpellCardView::OnAdWatchTap)

void SpecialSpellCardView::Initialize(engine::Ref<EnergyService> energyService,
                                      engine::Ref<casting::SpellConfig> config, int level) {
    SpellCardViewBase::Initialize(config, level);
    _energyService = energyService;
    _cooldownStepsLeft = 0;
    _stepSecondsPassed = 0;
    cardUIBgArt->Initialize(*config);
    UpdateSpellReady();
}

void SpecialSpellCardView::OnCasted() {
    // A cooldown of 2.5 gives 3 steps. One of 0 gives none, so the card does not cool and
    // `cooledDown` is not raised.
    _cooldownStepsLeft = engine::CeilToInt(GetProgression()->cooldownTime);
    _stepSecondsPassed = 0;
    // Spent before the refresh, which reads the balance again.
    UseEnergy();
    UpdateSpellReady();
}

void SpecialSpellCardView::Update() {
    if (_cooldownStepsLeft <= 0) {
        return;
    }
    _stepSecondsPassed += engine::Time::Delta();
    // A long frame may end more than one step.
    const int stepsEnded = engine::FloorToInt(_stepSecondsPassed / StepSeconds);
    // Only whole steps are taken off, so the remainder counts towards the next: 0.5 passed and a
    // frame of 1.75 make 2.25, which ends 2 steps and keeps 0.25.
    _stepSecondsPassed -= static_cast<float>(stepsEnded) * StepSeconds;
    if (stepsEnded == 0) {
        return;
    }
    _cooldownStepsLeft = std::max(_cooldownStepsLeft - stepsEnded, 0);
    UpdateSpellReady();
    // Raised after the refresh, so a subscriber that asks `SpellReady` gets the new answer.
    if (_cooldownStepsLeft == 0) {
        cooledDown.Raise();
    }
}

void SpecialSpellCardView::UpdateSpellReady() {
    UpdateEnoughEnergy();
    ShowReadiness(static_cast<float>(_cooldownStepsLeft), _enoughEnergy);
}

void SpecialSpellCardView::UpdateEnoughEnergy() {
    const int energy = _energyService->GetSpellEnergy(SpellConfig()->id);
    _enoughEnergy = energy > 0;
    energyBalanceText->SetText(engine::Format(chargesTemplate, energy));
    if (_enoughEnergy) {
        SetEnergyEnoughColor();
    } else {
        SetEnergyNotEnoughColor();
    }
}

void SpecialSpellCardView::SetEnergyEnoughColor() {
    rechargeBlock->SetActive(false);
    adFrame->SetActive(false);
    chargesBlock->SetActive(true);
}

void SpecialSpellCardView::SetEnergyNotEnoughColor() {
    rechargeBlock->SetActive(true);
    adFrame->SetActive(true);
    chargesBlock->SetActive(false);
}

void SpecialSpellCardView::UseEnergy() {
    _energyService->SpendSpellEnergy(SpellConfig()->id);
}

void SpecialSpellCardView::OnAdWatchTap() {
    _energyService->RechargeEnergyForAd(this);
}

}  // namespace legacy
