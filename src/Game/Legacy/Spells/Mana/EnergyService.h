#pragma once

#include <memory>
#include <string>

#include "Engine/Core/OrderedMap.h"
#include "Engine/Scene/Component.h"
#include "Game/Boot/GameData/Enums/SpellEnums.h"

namespace store {
class AdPlacementsConfig;
}

namespace legacy {

class SpellCardViewBase;

struct EnergySpellData {
    boot::SpellId SpellId{};
    int EnergyPoints = 0;
    int RewardedPoints = 0;  // what one watched advertisement adds
};

using EnergyBalances = engine::OrderedMap<boot::SpellId, EnergySpellData>;

/// The charges of the spells that are paid with energy. A card may wait for an advertisement to refill its
/// spell's; a spell without an entry has none and gets none.
class EnergyService final : public engine::Component {
public:
    /// The caller goes on sharing the balances.
    void Initialize(std::shared_ptr<EnergyBalances> spellEnergyBalances);

    int GetSpellEnergy(boot::SpellId spellId) const;
    /// Takes one point, if there is one.
    void SpendSpellEnergy(boot::SpellId spellId) { SetSpellEnergy(spellId, GetSpellEnergy(spellId) - 1); }
    void AddSpellEnergy(boot::SpellId spellId, int count);
    /// Ignores a negative amount.
    void SetSpellEnergy(boot::SpellId spellId, int energy);

    /// Lets the card wait for an advertisement's recharge. Ignored while another card waits.
    void RechargeEnergyForAd(engine::Ref<SpellCardViewBase> cardView);
    /// No advertisement is asked for energy: the waiting card waits on.
    void StartWatchAd(const std::string& /*placement*/) {}
    /// The end of a rewarded advertisement for the waiting card: a success adds its spell's rewarded points,
    /// a failure lets the card go and says so.
    void OnAdvertisingComplete(bool success, const std::string& message);

private:
    void OnAdComplete(bool success);
    void Reward();

    std::string popup = "Message";
    engine::Ref<store::AdPlacementsConfig> adPlacementsConfig;  // read by nothing
    std::shared_ptr<EnergyBalances> _spellEnergyBalances = std::make_shared<EnergyBalances>();
    engine::Ref<SpellCardViewBase> _currentAdCardView;

    ENGINE_FIELDS(EnergyService, popup, adPlacementsConfig)
};

}  // namespace legacy
