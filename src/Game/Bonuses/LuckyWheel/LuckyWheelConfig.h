#pragma once

#include <vector>

#include "Engine/Assets/Asset.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusData.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace bonuses {

class ManaService;

/// A sector of gold or gems.
struct CurrencyBonusPair {
    boot::CurrencyType CurrencyType{};
    int Count = 0;  // for each level of the player
    LuckyWheelProbability Probability;

    ENGINE_FIELDS(CurrencyBonusPair, CurrencyType, Count, Probability)
};

/// The sectors of the lucky wheel: some of currency, one that heals and one of mana.
class LuckyWheelConfig final : public engine::Asset {
public:
    /// In a random order.
    std::vector<LuckyWheelBonusData> GenerateLuckyWheel(int playerLevel, int maxHp, int maxMana,
                                                        engine::Ref<ManaService> manaService) const;

    /// The nearest whole number, halves to the even one; not a multiple of `modulus`.
    static int Round(float source, int modulus);

private:
    int GetCurrencyAmount(const CurrencyBonusPair& bonus, int playerLevel) const;

    engine::Template<IconLabelLuckyWheelSectorView> iconLabelLuckyWheelSectorView;
    LuckyWheelProbability healProbability;
    LuckyWheelProbability manaProbability;
    int gemsBaseCount = 10;
    int goldBaseCount = 30;
    float gemsMultiplier = 1;
    float goldMultiplier = 1;
    int percentageHeal0100 = 0;
    int percentageMana0100 = 0;
    std::vector<CurrencyBonusPair> currencyBonuses;

    ENGINE_FIELDS(LuckyWheelConfig, iconLabelLuckyWheelSectorView, healProbability, manaProbability,
                  gemsBaseCount, goldBaseCount, gemsMultiplier, goldMultiplier, percentageHeal0100,
                  percentageMana0100, currencyBonuses)
};

}  // namespace bonuses
