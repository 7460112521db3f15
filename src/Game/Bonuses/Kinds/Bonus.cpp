/*
 * Copies a bonus record and its pictures into the fields that all bonuses share.
 */
#include "Game/Bonuses/Kinds/Bonus.h"

namespace bonuses {

// The chance is kept twice: BaseBonusChance stays as configured, while _bonusChance starts equal
// to it and follows SetBonusChance.
Bonus::Bonus(const BonusData& bonusData, const BonusPictures& pictures, bonuses::BonusType bonusType)
    : Icon(pictures.icon),
      Frame(pictures.frame),
      BonusType(bonusType),
      Id(bonusData.ID),
      Title(bonusData.Title),
      Description(bonusData.Description),
      IsStrongBonus(bonusData.IsStrongBonus),
      IsOnetimeBonus(bonusData.IsOneTimeBonus),
      BaseBonusChance(bonusData.BonusChance),
      RequiredBonuses(bonusData.RequiredBonuses),
      LockBonusConditions(bonusData.LockConditions),
      MinLevel(bonusData.MinLevel),
      IsPermanent(bonusData.IsPermanent),
      _bonusChance(bonusData.BonusChance) {}

}  // namespace bonuses
