/*
 * Builds the list of sectors for one showing of the wheel. Currency prizes grow with the player's
 * level, while healing and mana are percentages of the player's maximums. Each amount goes through
 * Round, is wrapped in a processor and is joined with its weights and the one shared view prefab.
 */
#include "Game/Bonuses/LuckyWheel/LuckyWheelConfig.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Game/Bonuses/LuckyWheel/IconLabelLuckyWheelSectorView.h"
#include "Game/Bonuses/LuckyWheel/LuckyWheelBonusProcessors.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace bonuses {

namespace {

constexpr int AmountModulus = 5;

// Rounds after taking the percentage: 25 percent of 90 is 22.5, which becomes 22.
int Share(int percents, int whole) {
    return LuckyWheelConfig::Round(static_cast<float>(percents) / 100 * static_cast<float>(whole),
                                   AmountModulus);
}

}  // namespace

ENGINE_REGISTER(LuckyWheelConfig)

std::vector<LuckyWheelBonusData> LuckyWheelConfig::GenerateLuckyWheel(
    int playerLevel, int maxHp, int maxMana, engine::Ref<ManaService> manaService) const {
    std::vector<LuckyWheelBonusData> sectors;
    const auto add = [&](LuckyWheelProbability probability, auto processor) {
        sectors.push_back({probability, iconLabelLuckyWheelSectorView, std::move(processor)});
    };
    for (const CurrencyBonusPair& bonus : currencyBonuses) {
        const auto reward = std::make_shared<rewards::CurrencyReward>(bonus.CurrencyType,
                                                                      GetCurrencyAmount(bonus, playerLevel));
        add(bonus.Probability, std::make_shared<CurrencyLuckyWheelBonusProcessor>(reward));
    }
    add(healProbability, std::make_shared<HealLuckyWheelBonusProcessor>(Share(percentageHeal0100, maxHp)));
    add(manaProbability,
        std::make_shared<ManaLuckyWheelBonusProcessor>(Share(percentageMana0100, maxMana), manaService));
    // Without this the currency sectors would come first, in configured order, followed by healing
    // and then mana.
    engine::GameRandom().Shuffle(sectors);
    return sectors;
}

int LuckyWheelConfig::Round(float source, int modulus) {
    const auto step = static_cast<float>(modulus);
    return engine::RoundToInt(source / step * step);
}

int LuckyWheelConfig::GetCurrencyAmount(const CurrencyBonusPair& bonus, int playerLevel) const {
    const bool isGems = bonus.CurrencyType == boot::CurrencyType::Hard;
    const float factor = isGems ? gemsMultiplier : goldMultiplier;
    const auto base = static_cast<float>(isGems ? gemsBaseCount : goldBaseCount);
    // The product is formed in 64 bits because level times Count may not fit an int. The
    // multiplier scales only that product, not the base: at level 3 a gold Count of 5 gives 1 * 15
    // + 30 = 45 with the default settings.
    return Round(factor * static_cast<float>(int64_t{playerLevel} * bonus.Count) + base, AmountModulus);
}

}  // namespace bonuses
