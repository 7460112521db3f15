/*
 * Draws a mana pool as a fill and a number, on the event that all mana services share. The
 * subscription lasts while the component is enabled. Turn changes take a separate way, through the
 * switchers alone.
 */
#include "Game/Bonuses/Mana/ManaCounterUI.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Text.h"
#include "Game/Bonuses/Mana/ManaService.h"
#include "Game/Common/Switchers/AbstractSwitcher.h"

namespace bonuses {

ENGINE_REGISTER(ManaCounterUI, &ManaCounterUI::SetTeamTurnView, &ManaCounterUI::Debug_SetFirst,
                &ManaCounterUI::Debug_SetSecond)

void ManaCounterUI::SetTeamTurnView(boot::FigureTeam teamToMove) {
    common::SwitchAll(disabledSwitchers, teamToMove == team);
}

void ManaCounterUI::Debug_SetFirst() {
    common::SwitchAll(disabledSwitchers, true);
}

void ManaCounterUI::Debug_SetSecond() {
    common::SwitchAll(disabledSwitchers, false);
}

void ManaCounterUI::WhenEnabled() {
    ManaService::ManaCountersUIUpdate().SubscribeWhileEnabled(this, &ManaCounterUI::Show);
}

void ManaCounterUI::Show(const ManaCountersUIUpdateEventArgs& update) {
    const legacy::PlayerMana& mana = engine::Require(update.manaService->PlayerMana(), "PlayerMana");
    // The casts keep the fraction, so 30 of 120 fills 0.25. A maximum of 0 gives an empty bar
    // instead of a division by zero.
    fillImage->SetFill(
        mana.MaxMana() > 0 ? static_cast<float>(mana.CurrentMana()) / static_cast<float>(mana.MaxMana()) : 0);
    countText->SetText(std::to_string(mana.CurrentMana()));
}

}  // namespace bonuses
