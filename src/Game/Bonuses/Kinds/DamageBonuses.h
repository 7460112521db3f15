// The bonuses that raise the damage of every spell.
#pragma once

#include "Engine/Core/Ref.h"
#include "Game/Bonuses/Kinds/Bonus.h"

namespace battlefield {
class DamageHolder;
}

namespace boot {
class CoreGameContext;
}

namespace bonuses {

/// More damage of one element.
class ElementBonus final : public Bonus {
public:
    ElementBonus(const ElementBonusData& data, const BonusPictures& pictures,
                 engine::Ref<battlefield::DamageHolder> damageHolder)
        : Bonus(data, pictures), _data(data), _damageHolder(damageHolder) {}

    engine::Routine Apply() override;

private:
    ElementBonusData _data;
    engine::Ref<battlefield::DamageHolder> _damageHolder;
};

/// More damage to units above, or below, a share of their health.
class EnemyDamageBonus final : public Bonus {
public:
    EnemyDamageBonus(const EnemyDamageBonusData& data, const BonusPictures& pictures,
                     engine::Ref<battlefield::DamageHolder> damageHolder)
        : Bonus(data, pictures), _data(data), _damageHolder(damageHolder) {}

    engine::Routine Apply() override;

private:
    EnemyDamageBonusData _data;
    engine::Ref<battlefield::DamageHolder> _damageHolder;
};

/// More damage to the bosses that appear from now on.
class AdditionalDamageToBossBonus final : public Bonus {
public:
    AdditionalDamageToBossBonus(const AdditionalDamageToBossData& data, const BonusPictures& pictures,
                                engine::Ref<boot::CoreGameContext> context)
        : Bonus(data, pictures), _data(data), _context(context) {}

    engine::Routine Apply() override;

private:
    AdditionalDamageToBossData _data;
    engine::Ref<boot::CoreGameContext> _context;
};

}  // namespace bonuses
