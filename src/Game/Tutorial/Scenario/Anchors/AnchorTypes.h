/*
 * Gives scenarios and anchor components a shared vocabulary: one enum for interface elements, one
 * for battlefield points, and a helper that turns a bonus card's index into its anchor. UIAnchor
 * and SceneAnchor enter themselves in a registry under these values. Each enum is repeated in the
 * ENGINE_ENUM list below it, so a new enumerator goes into both.
 */
#pragma once

#include "Engine/Core/Enum.h"

namespace tutorial {

/// The interface elements that a scenario can point at.
enum class UIAnchorType {
    // Stands for no anchor, and is what a value-initialized field holds. UIAnchor does not
    // register with it on creation, and UIAnchor::SetUp rejects it.
    Undefined = 0,
    MainPage_RewardButton = 1,
    RewardPage_Level2 = 2,
    ShopTab = 3,
    SpellBookTab = 4,
    MainTab = 5,
    LevelRewardTab = 6,
    notwork_wtf_RatingRewardTab = 7,
    Core_PlayerMana = 8,
    SpellBookPage_IceBlockCard = 9,
    MainPage_CampaignButton = 10,
    MainPage_BoardSizeDropDown = 11,
    Core_HintsButton = 12,
    CardDetails_UpgradeButton = 13,
    CardDetails_GoToDescriptionButton = 14,
    MainPage_RatingButton = 15,
    SpellBookPage_IceBlockUpgradeButton = 16,
    SpellBookPage_ShardsBlock = 17,
    SpellBookPage_Deck = 18,
    StorePage_StartChest = 19,
    SpellBookPage_ShieldCard = 20,
    SpellBookPage_ShieldUpgradeButton = 21,
    MainPage_ModeDropDown_PlayButton = 22,
    MainPage_PVPButton = 23,
    RewardPage_Level3 = 24,
    StorePage_AdSeriesButton = 25,
    // The numbers do not follow the ratings: 150 is 26, 125 is 27 and 175 is 28, so a value cannot
    // be worked out from a rating.
    RatingReward_Rating150 = 26,
    RatingReward_Rating125 = 27,
    RatingReward_Rating175 = 28,
    RatingReward_Rating200 = 29,
    MainPage_PlayerTasksButton = 30,
    // These four must stay consecutive and in this order, since
    // GetDeathMatch_SelectBonusButtonForIndex adds the index to the first.
    DeathMatch_SelectBonusButton1 = 31,
    DeathMatch_SelectBonusButton2 = 32,
    DeathMatch_SelectBonusButton3 = 33,
    DeathMatch_SelectBonusButton4 = 34,
    SpellBookPage_MagicBoltUpgradeButton = 35,
    SpellBookPage_MagicBoltCard = 36,
    SpellBookPage_ThunderboltCard = 37,
    SpellBookPage_ThunderboltUpgradeButton = 38,
    SpellBookPage_WindCard = 39,
    SpellBookPage_WindUpgradeButton = 40,
    HeroTab = 41,
    StorePage_CommonGemChest_x1 = 42,
    StorePage_CommonGemChest_x10 = 43,
    StorePage_PerfectGemChest_x1 = 44,
    StorePage_PerfectGemChest_x10 = 45,
};
ENGINE_ENUM(UIAnchorType, Undefined, MainPage_RewardButton, RewardPage_Level2, ShopTab, SpellBookTab, MainTab,
            LevelRewardTab, notwork_wtf_RatingRewardTab, Core_PlayerMana, SpellBookPage_IceBlockCard,
            MainPage_CampaignButton, MainPage_BoardSizeDropDown, Core_HintsButton, CardDetails_UpgradeButton,
            CardDetails_GoToDescriptionButton, MainPage_RatingButton, SpellBookPage_IceBlockUpgradeButton,
            SpellBookPage_ShardsBlock, SpellBookPage_Deck, StorePage_StartChest, SpellBookPage_ShieldCard,
            SpellBookPage_ShieldUpgradeButton, MainPage_ModeDropDown_PlayButton, MainPage_PVPButton,
            RewardPage_Level3, StorePage_AdSeriesButton, RatingReward_Rating150, RatingReward_Rating125,
            RatingReward_Rating175, RatingReward_Rating200, MainPage_PlayerTasksButton,
            DeathMatch_SelectBonusButton1, DeathMatch_SelectBonusButton2, DeathMatch_SelectBonusButton3,
            DeathMatch_SelectBonusButton4, SpellBookPage_MagicBoltUpgradeButton, SpellBookPage_MagicBoltCard,
            SpellBookPage_ThunderboltCard, SpellBookPage_ThunderboltUpgradeButton, SpellBookPage_WindCard,
            SpellBookPage_WindUpgradeButton, HeroTab, StorePage_CommonGemChest_x1,
            StorePage_CommonGemChest_x10, StorePage_PerfectGemChest_x1, StorePage_PerfectGemChest_x10)

/// The points of the battlefield that a scenario can send enemies to.
enum class SceneAnchorType {
    // The default of a SceneAnchor, which then stays out of the registry.
    Undefined = 0,
    Tutorial_WaveOne_Point_1 = 1,
    Tutorial_WaveOne_Point_2 = 2,
    Tutorial_WaveOne_Point_3 = 3,
    Tutorial_WaveOne_Point_4 = 4,
    // Spawn points carry on from the wave points, so point 1 here is 5, not 1.
    Tutorial_Spawn_Point_1 = 5,
    Tutorial_Spawn_Point_2 = 6,
    Tutorial_Spawn_Point_3 = 7,
    Tutorial_Spawn_Point_4 = 8,
};
ENGINE_ENUM(SceneAnchorType, Undefined, Tutorial_WaveOne_Point_1, Tutorial_WaveOne_Point_2,
            Tutorial_WaveOne_Point_3, Tutorial_WaveOne_Point_4, Tutorial_Spawn_Point_1,
            Tutorial_Spawn_Point_2, Tutorial_Spawn_Point_3, Tutorial_Spawn_Point_4)

class UIAnchorTypeExtensions {
public:
    /// The anchor of the bonus window's card at that index; `Undefined` beyond the first four.
    static UIAnchorType GetDeathMatch_SelectBonusButtonForIndex(int index) {
        constexpr int First = static_cast<int>(UIAnchorType::DeathMatch_SelectBonusButton1);
        // Index 0 gives 31 and index 3 gives 34. The range check matters because the neighbours
        // are real anchors too: -1 would give MainPage_PlayerTasksButton (30) and 4 would give
        // SpellBookPage_MagicBoltUpgradeButton (35).
        return index >= 0 && index < 4 ? static_cast<UIAnchorType>(First + index) : UIAnchorType::Undefined;
    }
};

}  // namespace tutorial
