/*
 * Drives a card that is paid for from the player's mana pool. A cast starts the cooldown, takes
 * the mana and refreshes the card; `Update` then counts down and raises `cooledDown` at zero. Mana
 * is compared with the cost only in `UpdateSpellReady`, and the frames between reuse that answer,
 * so a change of mana shows on the card only after another call.
 */
#include "Game/Legacy/Spells/Cards/SpellCardView.h"

#include <algorithm>
#include <cmath>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Core/Time.h"
#include "Engine/Ui/Group.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Engine/Ui/Toggle.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellProgression.h"
#include "Game/Casting/AutoTower/Views/CardUIBgArt.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Legacy/Spells/Mana/PlayerMana.h"

namespace legacy {

ENGINE_REGISTER(SpellCardView)

void SpellCardView::Initialize(engine::Ref<bonuses::ManaService> manaService,
                               engine::Ref<casting::SpellConfig> config, int level) {
    SpellCardViewBase::Initialize(config, level);
    _manaService = manaService;
    _cooldownSecondsLeft = 0;
    _cooldownLeft = 0;
    cardUIBgArt->Initialize(*config);
    Refresh();
}

void SpellCardView::OnCasted() {
    _cooldownSecondsLeft = GetProgression()->cooldownTime;
    _cooldownLeft = _cooldownSecondsLeft;
    // Mana goes before the refresh, so the card is judged by what remains: with 5 mana and a cost
    // of 3, the 2 left are not enough.
    UseMana();
    UpdateSpellReady();
}

void SpellCardView::UpdateSpellReady() {
    UpdateEnoughMana();
    ShowReadiness(_cooldownSecondsLeft, _enoughMana);
}

void SpellCardView::Update() {
    if (_cooldownSecondsLeft <= 0) {
        return;
    }
    _cooldownLeft -= engine::Time::Delta();
    // Rounded up, so the counter stays above zero while time is left: 0.004 becomes 0.01. The
    // exact time is kept apart, or the rounding would add up over the frames. An overrun such as
    // -0.02 becomes 0.
    _cooldownSecondsLeft = std::max(std::ceil(_cooldownLeft * 100) / 100, 0.f);
    ShowReadiness(_cooldownSecondsLeft, _enoughMana);
    if (_cooldownSecondsLeft <= 0) {
        cooledDown.Raise();
    }
}

void SpellCardView::Refresh() {
    UpdateSpellReady();
    const engine::Ref<casting::SpellProgression> row = GetProgression();
    manaCostText->SetText(std::to_string(row->manaCost));
    notEnoughManaCostText->SetText(std::to_string(row->manaCost));
    cooldownCostText->SetText(engine::Format("{0}", row->cooldownTime));
}

void SpellCardView::UpdateEnoughMana() {
    // Without a pool the last answer and colours stand.
    if (!HasPool()) {
        return;
    }
    const int mana = _manaService->PlayerMana()->CurrentMana();
    const int cost = GetProgression()->manaCost;
    // One point at least, and mana divided by cost at least 1: any mana pays for a free spell, and no mana
    // pays for a negative cost.
    _enoughMana = mana >= 1 && (cost == 0 || (cost > 0 && mana >= cost));
    if (_enoughMana) {
        SetManaEnoughColor();
    } else {
        SetManaNotEnoughColor();
    }
}

// Two texts hold the same cost. This method and `SetManaNotEnoughColor` switch both, so that one
// shows at a time.
void SpellCardView::SetManaEnoughColor() {
    manaCostText->SetColor(defaultManaColor);
    noManaShadow->SetActive(false);
    notEnoughManaCostText->Owner().SetActive(false);
    manaCostText->Owner().SetActive(true);
}

void SpellCardView::SetManaNotEnoughColor() {
    manaCostText->SetColor(notEnoughManaColor);
    noManaShadow->SetActive(true);
    notEnoughManaCostText->Owner().SetActive(true);
    manaCostText->Owner().SetActive(false);
}

void SpellCardView::UseMana() {
    // Without a pool nothing is paid, yet the cooldown runs.
    if (HasPool()) {
        _manaService->PlayerMana()->UseMana(GetProgression()->manaCost);
    }
}

bool SpellCardView::HasPool() const {
    if (!_manaService->PlayerMana()) {
        common::Logger::LogError(this, "Failed to update mana.");
    }
    return _manaService->PlayerMana() != nullptr;
}

}  // namespace legacy
