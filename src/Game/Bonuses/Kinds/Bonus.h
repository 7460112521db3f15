#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/Object.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Routines/Routine.h"
#include "Game/Bonuses/Configs/BonusData.h"

namespace bonuses {

/// The pictures of a bonus's card; either may be empty.
struct BonusPictures {
    engine::Sprite icon;
    engine::Sprite frame;
};

/// One improvement of the running match, ready to be weighed, shown and applied. `BonusFactory` makes them.
class Bonus : public engine::Object {
public:
    /// Takes effect until the match ends. Applying it again repeats the effect.
    virtual engine::Routine Apply() = 0;

    const engine::Sprite Icon;
    const engine::Sprite Frame;
    const bonuses::BonusType BonusType;
    const std::string Id;
    const std::string Title;
    const std::string Description;
    const bool IsStrongBonus;
    const bool IsOnetimeBonus;
    const float BaseBonusChance;
    const std::vector<OrCondition> RequiredBonuses;
    const std::vector<OrCondition> LockBonusConditions;
    const int MinLevel;
    const bool IsPermanent;

    /// Its weight in the latest roll.
    float BonusChance() const { return _bonusChance; }
    void SetBonusChance(float chance) { _bonusChance = chance; }

protected:
    Bonus(const BonusData& bonusData, const BonusPictures& pictures,
          bonuses::BonusType bonusType = BonusType::Consumable);

private:
    float _bonusChance;
};

using BonusPtr = std::shared_ptr<Bonus>;
using BonusList = std::vector<BonusPtr>;

}  // namespace bonuses
