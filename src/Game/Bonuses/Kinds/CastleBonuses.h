// The bonuses that help the castle stand.
#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Bonuses/Kinds/Bonus.h"

namespace battlefield {
class CastleHealer;
class Health;
}  // namespace battlefield

namespace bonuses {

/// Heals the castle, and may first raise its maximum by as much.
class HealthBonus final : public Bonus {
public:
    HealthBonus(const HealthBonusData& data, const BonusPictures& pictures,
                engine::Ref<battlefield::Health> health)
        : Bonus(data, pictures), _data(data), _health(health) {}

    engine::Routine Apply() override;
    int GetHealthPointsFromPercents() const;

private:
    HealthBonusData _data;
    engine::Ref<battlefield::Health> _health;
};

/// Changes the damage that the castle takes from one element.
class TowerResistanceBonus final : public Bonus {
public:
    TowerResistanceBonus(const TowerResistanceBonusData& data, const BonusPictures& pictures,
                         engine::Ref<battlefield::Health> health)
        : Bonus(data, pictures), _data(data), _health(health) {}

    engine::Routine Apply() override;

private:
    TowerResistanceBonusData _data;
    engine::Ref<battlefield::Health> _health;
};

/// Lets kills heal the castle, through a healer of its own.
class TowerVampireBonus final : public Bonus {
public:
    TowerVampireBonus(const TowerVampireBonusData& data, const BonusPictures& pictures);

    engine::Routine Apply() override;

private:
    TowerVampireBonusData _data;
    std::shared_ptr<battlefield::CastleHealer> _castleHealer;
};

}  // namespace bonuses
