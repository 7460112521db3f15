#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/OrderedMap.h"
#include "Game/Boot/GameData/Enums/GearEnums.h"
#include "Game/Boot/GameData/Enums/RewardEnums.h"

namespace casting {
class SpellCollectionConfig;
}

namespace rewards {

class Reward;

struct RewardDisplayText {
    std::string title;
    std::string typeDescription;

    ENGINE_FIELDS(RewardDisplayText, title, typeDescription)
};

/// The texts of one key, such as a chest type or a rarity.
template <class T>
struct AbstractDisplayTexts {
    /// Logs an error and gives the default for a key without a text.
    static const RewardDisplayText& GetText(const std::vector<AbstractDisplayTexts>& list, const T& key,
                                            const RewardDisplayText& defaultDisplayText) {
        const AbstractDisplayTexts* pair = Find(list, key);
        if (!pair || !pair->displayText) {
            engine::Log::Error("No text found for " + engine::KeyText(key));
            return defaultDisplayText;
        }
        return *pair->displayText;
    }

    static const AbstractDisplayTexts* Find(const std::vector<AbstractDisplayTexts>& list, const T& key) {
        return engine::FindIf(list, [&](const AbstractDisplayTexts& pair) { return pair.Key == key; });
    }

    T Key{};
    std::optional<RewardDisplayText> displayText;

    ENGINE_FIELDS(AbstractDisplayTexts, Key, displayText)
};

using ChestsDisplayTexts = AbstractDisplayTexts<boot::ChestType>;
using CurrencyDisplayTexts = AbstractDisplayTexts<boot::CurrencyType>;
using RareTextPair = AbstractDisplayTexts<boot::RareType>;
using BlueprintDisplayTexts = AbstractDisplayTexts<boot::GearType>;
using ClassNameTextPair = AbstractDisplayTexts<std::string>;

/// The title and the line under it of every kind of reward.
class RewardsDisplayConfig final : public engine::Asset {
public:
    /// Shards or a scroll of a spell that `spells` lacks get the default text.
    const RewardDisplayText& GetRewardDisplayText(const Reward& reward,
                                                  const casting::SpellCollectionConfig& spells) const;

    /// For authoring: these two append an empty text for each rarity or class name that has none.
    static void ValidateRareList(std::vector<RareTextPair>& list);
    static void ValidateList(std::vector<ClassNameTextPair>& list,
                             const std::vector<std::string>& classNames);
    static bool ContainsType(const std::string& className, const std::vector<ClassNameTextPair>& list);

    std::vector<ChestsDisplayTexts> chestDisplayTexts;
    std::vector<CurrencyDisplayTexts> currencyDisplayTexts;
    std::vector<RareTextPair> indiShardsDisplayTexts;
    std::vector<RareTextPair> universalShardsDisplayTexts;
    RewardDisplayText progressDisplayText;
    std::vector<RareTextPair> scrollDisplayTextss;
    std::vector<RareTextPair> gemsDisplayTexts;
    std::vector<BlueprintDisplayTexts> blueprintDisplayText;
    RewardDisplayText defaultDisplayText;

    ENGINE_FIELDS(RewardsDisplayConfig, chestDisplayTexts, currencyDisplayTexts, indiShardsDisplayTexts,
                  universalShardsDisplayTexts, progressDisplayText, scrollDisplayTextss, gemsDisplayTexts,
                  blueprintDisplayText, defaultDisplayText)
};

}  // namespace rewards
