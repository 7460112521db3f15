/*
 * Keeps an energy count per spell in a map of balances that is shared with the caller of
 * `Initialize`. Beside that it has one slot for a card that waits for an advertisement:
 * `RechargeEnergyForAd` fills it, and a failed advertisement or a paid reward empties it.
 */
#include "Game/Legacy/Spells/Mana/EnergyService.h"

#include <utility>

#include "Engine/Assets/Register.h"
#include "Engine/Core/Log.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/Helpers/PopupHelper.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Legacy/Spells/Cards/SpellCardViewBase.h"
#include "Game/Store/Advertising/AdPlacementsConfig.h"
#include "Game/Store/Advertising/AdWatchRewardHelper.h"

namespace legacy {

ENGINE_REGISTER(EnergyService)

void EnergyService::Initialize(std::shared_ptr<EnergyBalances> spellEnergyBalances) {
    engine::Require(spellEnergyBalances, "spellEnergyBalances");
    _spellEnergyBalances = std::move(spellEnergyBalances);
}

int EnergyService::GetSpellEnergy(boot::SpellId spellId) const {
    // A spell without an entry reads as 0.
    return _spellEnergyBalances->ValueOr(spellId).EnergyPoints;
}

void EnergyService::AddSpellEnergy(boot::SpellId spellId, int count) {
    if (EnergySpellData* balance = _spellEnergyBalances->Find(spellId)) {
        // Stops at the limit of int instead of wrapping round.
        balance->EnergyPoints = engine::SaturatingAdd(balance->EnergyPoints, count);
    }
}

void EnergyService::SetSpellEnergy(boot::SpellId spellId, int energy) {
    // Spending at 0 arrives here as -1 and is dropped, so the count stays at 0.
    if (EnergySpellData* balance = _spellEnergyBalances->Find(spellId); balance && energy >= 0) {
        balance->EnergyPoints = energy;
    }
}

void EnergyService::RechargeEnergyForAd(engine::Ref<SpellCardViewBase> cardView) {
    if (!_currentAdCardView) {
        _currentAdCardView = cardView;
    }
}

void EnergyService::OnAdvertisingComplete(bool success, const std::string& message) {
    if (!success) {
        common::Logger::LogError(this, "Failed to get bonus: " + message);
    }
    // A reward that does not get through is handled as a failed advertisement, which frees the
    // slot for another card.
    if (!engine::Guarded([&] { OnAdComplete(success); })) {
        OnAdComplete(false);
    }
}

void EnergyService::OnAdComplete(bool success) {
    if (!success) {
        _currentAdCardView = nullptr;
        common::PopupHelper::ShowPopup(popup, "Ad Failed", "Ad is not available.");
    } else if (!_currentAdCardView) {
        common::Logger::LogError(this, "Failed to reward energy points. SpellCardView is null.");
    } else {
        Reward();
    }
}

void EnergyService::Reward() {
    const boot::SpellId spellId = _currentAdCardView->SpellConfig()->id;
    const EnergySpellData* balance = _spellEnergyBalances->Find(spellId);
    if (!balance) {
        return;  // the card goes on waiting
    }
    // The slot is emptied before the card is told, so a request made from within
    // `UpdateSpellReady` finds it free.
    const engine::Ref<SpellCardViewBase> card = std::exchange(_currentAdCardView, nullptr);
    AddSpellEnergy(spellId, balance->RewardedPoints);
    card->UpdateSpellReady();
    store::AdWatchRewardHelper::RecordAdWatch(*this);
}

}  // namespace legacy
