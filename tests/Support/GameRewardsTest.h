/*
 * Opens the real main screen on a planted save and on reward tables small enough to check by hand.
 * The constructor lays the files before the game is launched; OpenMainScreen or ComeBackFromStage
 * then plants the progress record and opens the screen. After that, Grant hands rewards to the
 * service, and the tap helpers work the screen that shows them. The static getters look into the
 * running game, so they need an open scene.
 */
#pragma once

#include "Engine/Assets/Codec.h"
#include "Engine/Scene/World.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/Screen/RewardView.h"
#include "Support/GameTest.h"

namespace support {

/// The shipped main screen with every feature open, on small reward tables of its own.
class RewardsTest : public GameTest {
protected:
    static constexpr int MatchGold = 15;
    // This and the next constant repeat amounts from the tables in the constructor and must change
    // with them. Level 3 pays through two tables: its row gives the chest "purse", and the chest's
    // row holds 500 gold.
    static constexpr int LevelGold = 300;       // of level 2
    static constexpr int LevelChestGold = 500;  // of level 3

    RewardsTest() {
        PlantSaveFile("after-tutorial");
        // Stage 2 gives 100 experience, which is the price of exactly one level, so a win there
        // takes a player from 0 to the next level.
        AddFile("configs/rewards/StageDrops.json", R"({"type": "rewards::StageDropsConfig", "dropData": [
            {"stageNumber": 1, "shardDrops": [{"rarity": "Common", "fixedDrop": 6, "chance": 300}]},
            {"stageNumber": 2, "experience": {"value": 100}}]})");
        AddFile("configs/rewards/GameProgression.json",
                R"({"type": "rewards::GameProgressionConfig", "maxLevel": 30,
            "baseCalcualtion": {"baseExperience": 100, "multiplier": 1, "growStep": -1}})");
        // Levels 4, 5, 6 and 9 have no row, which leaves gaps between the rewards.
        AddFile("tables/level_rewards.json", R"([
            {"progressionsValue": 2, "type": "Gold", "count": 300},
            {"progressionsValue": 3, "type": "ChestWealth", "count": 1, "id": "purse"},
            {"progressionsValue": 7, "type": "ChestScroll", "count": 1, "id": "scroll"},
            {"progressionsValue": 8, "type": "Gold", "count": 8},
            {"progressionsValue": 10, "type": "Gold", "count": 10}])");
        AddFile("tables/chests_rewards.json", R"([
            {"chestType": "Wealth", "chestId": "purse", "rewardType": "Gold", "count": 500},
            {"chestType": "Scroll", "chestId": "scroll", "rewardType": "Scroll", "assetId": "3", "count": 1}])");
    }

    /// Every level takes 100 experience. `progress` is further members of the progress record.
    void OpenMainScreen(const std::string& progress = R"("Experience": 0)") {
        const std::string unlocked = engine::ToJson(AllFeatures()).Dump();
        // Doubled braces stand for single ones in the format. `progress` goes in as it is between
        // two commas, so it must be at least one whole JSON member, without outer braces or a
        // comma at its end.
        PlantSave(fmt::format(R"({{"player_progress_data_1.1": {{"UnlockedItems": {}, {},
                                   "DeckSlotIndexState": {{"0": 1, "1": 0, "2": 0, "3": 0}}}}}})",
                              unlocked, progress));
        Open("Meta");
        Wait(2);
    }

    void ComeBackFromStage(int stage) {
        // Takes the place of the default argument, so this record has no "Experience" member.
        OpenMainScreen(
            fmt::format(R"("LeastMatchResult": {{"StageNumber": {}, "CoreLevel": 1, "GoldCollected": {}}})",
                        stage, MatchGold));
    }

    void RestartMainScreen() {
        Restart();
        UntilScene("Meta");
        Wait(2);
    }

    void Grant(rewards::RewardList granted) {
        // The service turns the list into what Start accepts; the frames after it let the start
        // take effect.
        Service().Start(Service().CollectRewards(std::move(granted), "Offer", true));
        Step(5);
    }

    /// Below all the buttons of the rewards screen.
    void TapScreen() { Tap({270, 895}); }

    /// Taps as fast as a finger can until the rewards screen has closed.
    void TapThroughRewards() {
        // The limit turns a screen that stays open into a failure instead of an endless loop. The
        // assertion leaves only this function, and the calling test goes on.
        for (int taps = 0; Screen().IsShowingRewards(); ++taps) {
            ASSERT_LT(taps, 300) << "The rewards screen does not close.";
            TapScreen();
        }
    }

    template <class T>
    static T& The() {
        return *engine::FindInScene<T>(engine::Search::All);
    }
    static rewards::RewardService& Service() { return The<rewards::RewardService>(); }
    static rewards::RewardView& Screen() { return The<rewards::RewardView>(); }
    static boot::PlayerResourcesModel& Resources() {
        return boot::GameDataService::Instance().PlayerResources();
    }
    static int Gold() { return Resources().GetCurrencyBalance(boot::CurrencyType::Soft); }

    const rewards::RewardFactory factory;

private:
    static std::vector<boot::UnlockItemType> AllFeatures() {
        const auto all = engine::EnumValues<boot::UnlockItemType>();
        return {all.begin(), all.end()};
    }
};

}  // namespace support
