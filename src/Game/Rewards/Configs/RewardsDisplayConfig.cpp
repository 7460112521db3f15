/*
 * Picks the title and description for a reward by finding out its kind and then looking up that
 * kind's key, such as chest type, currency or rarity. Whatever has no match ends at
 * defaultDisplayText, so callers always get a text. The validation helpers fill gaps in the lists
 * while they are being authored.
 */
#include "Game/Rewards/Configs/RewardsDisplayConfig.h"

#include "Engine/Assets/Register.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

ENGINE_REGISTER(RewardsDisplayConfig)

const RewardDisplayText& RewardsDisplayConfig::GetRewardDisplayText(
    const Reward& reward, const casting::SpellCollectionConfig& spells) const {
    // Key is deduced from the list and the argument, so one lambda serves every list. The result
    // refers to a text inside this asset, so it must not be used after the asset is gone.
    const auto byKey = [&]<class Key>(const std::vector<AbstractDisplayTexts<Key>>& list,
                                      Key key) -> const RewardDisplayText& {
        return AbstractDisplayTexts<Key>::GetText(list, key, defaultDisplayText);
    };
    const auto bySpell = [&](const std::vector<RareTextPair>& list,
                             boot::SpellId spellId) -> const RewardDisplayText& {
        // Texts are stored per rarity, not per spell: two spells of the same rarity share one. An
        // unknown spell gets the default without the error that GetText logs.
        const engine::Ref<casting::SpellConfig> spell = spells.GetSpell(spellId);
        return spell ? byKey(list, spell->Rarity().rareType) : defaultDisplayText;
    };

    if (const auto* chest = reward.As<ChestReward>()) {
        return byKey(chestDisplayTexts, chest->ChestType);
    }
    if (const auto* currency = reward.As<CurrencyReward>()) {
        return byKey(currencyDisplayTexts, currency->CurrencyType);
    }
    // An empty result means the reward is not shards of one spell, and the checks go on.
    if (const std::optional<boot::SpellId> spell = ShardSpellOf(reward)) {
        return bySpell(indiShardsDisplayTexts, *spell);
    }
    // All progress rewards share one text, so their type is not looked at.
    if (reward.As<ProgressReward>()) {
        return progressDisplayText;
    }
    if (const auto* scroll = reward.As<ScrollReward>()) {
        return bySpell(scrollDisplayTextss, scroll->SpellId);
    }
    if (const auto* shards = reward.As<UniversalShardsReward>()) {
        return byKey(universalShardsDisplayTexts, shards->RareType);
    }
    if (const auto* gem = reward.As<GemReward>()) {
        return byKey(gemsDisplayTexts, gem->GemRow.rarity);
    }
    if (const auto* blueprints = reward.As<BlueprintReward>()) {
        return byKey(blueprintDisplayText, blueprints->GearType);
    }
    // A kind not handled above ends here without a log entry.
    return defaultDisplayText;
}

void RewardsDisplayConfig::ValidateRareList(std::vector<RareTextPair>& list) {
    for (const boot::RareType rarity : engine::EnumValues<boot::RareType>()) {
        // Only the key is compared, so an entry that has the rarity but no text is left alone. The
        // added entry holds an empty text, which GetText returns without logging an error.
        if (!RareTextPair::Find(list, rarity)) {
            list.push_back({rarity, RewardDisplayText()});
        }
    }
}

void RewardsDisplayConfig::ValidateList(std::vector<ClassNameTextPair>& list,
                                        const std::vector<std::string>& classNames) {
    for (const std::string& className : classNames) {
        // The list is searched again for each name, so a name given twice is added once.
        if (!ContainsType(className, list)) {
            list.push_back({className, RewardDisplayText()});
        }
    }
}

bool RewardsDisplayConfig::ContainsType(const std::string& className,
                                        const std::vector<ClassNameTextPair>& list) {
    return ClassNameTextPair::Find(list, className) != nullptr;
}

}  // namespace rewards
