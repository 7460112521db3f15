/*
 * Carries out the bonuses that heal or protect the castle. Two of them write straight to the
 * castle's Health, while the vampire bonus feeds a CastleHealer that it owns.
 */
#include "Game/Bonuses/Kinds/CastleBonuses.h"

#include "Game/Battlefield/GameUnits/CastleHealer.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace bonuses {

engine::Routine HealthBonus::Apply() {
    // The points are fixed before the maximum grows, so both calls below use one number: 20
    // percent of 500 adds 100 to each.
    const int points = _data.UsePercents ? GetHealthPointsFromPercents() : _data.HealthPoints;
    if (_data.ApplyToMaxValue) {
        _health->AddMaxHealth(points);
    }
    _health->AddHealth(points);
    co_return;
}

int HealthBonus::GetHealthPointsFromPercents() const {
    return engine::RoundToInt(common::MathHelpers::CalculatePercentsValue(
        static_cast<float>(_health->MaxHealth()), static_cast<float>(_data.HealthPercents)));
}

engine::Routine TowerResistanceBonus::Apply() {
    _health->AddWeakness(_data.DamageType, _data.ResistancePercents);
    co_return;
}

TowerVampireBonus::TowerVampireBonus(const TowerVampireBonusData& data, const BonusPictures& pictures)
    : Bonus(data, pictures), _data(data), _castleHealer(std::make_shared<battlefield::CastleHealer>()) {}

engine::Routine TowerVampireBonus::Apply() {
    // Done here and not in the constructor, so a bonus that is never applied leaves its healer
    // uninitialized.
    _castleHealer->Initialize();
    _castleHealer->AddRestorePoints(_data.RestoreHealthPoints, _data.ChancePercents);
    co_return;
}

}  // namespace bonuses
