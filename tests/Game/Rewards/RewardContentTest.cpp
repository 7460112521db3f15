// The rules that the shipped reward content has to obey.

#include "Engine/Assets/AssetLibrary.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Rewards/Configs/RewardImagesConfig.h"
#include "Game/Rewards/Configs/RewardsDisplayConfig.h"
#include "Game/Rewards/Progressions/ProgressService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"
#include "Support/MetaServicesTest.h"

using namespace rewards;
using namespace boot;

namespace {

using RewardContent = support::MetaServicesTest;

// Walks the whole ladder as one player would, from level 2 to the last, because rewards for a
// level can change once a spell is owned. Each level is checked for rewards before it is
// collected.
TEST_F(RewardContent, EveryLevelPaysAndTheLadderUnlocksEverySpell) {
    OpenServices();
    RewardService& service = The<RewardService>();
    for (int level = 2; level <= The<ProgressService>().MaxLevel(); ++level) {
        EXPECT_THAT(service.RewardProvider().GetLevelRewards(level), testing::Not(testing::IsEmpty()))
            << level;
        Finish(service.CollectLevelRewardsRoutine(level, {}));
    }
    // Collecting a level only puts its scroll chests among the player's chests. They have to be
    // opened here before the cards can unlock. Other chests stay closed, so a spell found only in
    // one of those would fail the check below.
    for (const auto& chest : service.GetPlayerChests()) {
        if (chest->IsChestScroll()) {
            Finish(chest->Open(service.RewardProcessor()));
        }
    }
    for (const CardProgressData& card : Data().CardProgress().Cards()) {
        EXPECT_NE(card.State, CardState::Locked) << engine::EnumName(card.SpellId);
    }
}

// Checks the tables against each other: a stage added without drops, or with a wrong number of
// chests, fails here with its stage number.
TEST_F(RewardContent, EveryStageHasDropsAndChestsAndItsGemsCanDropAtLevelOne) {
    OpenServices();
    for (const auto& stage :
         engine::LoadAsset<StageCollectionConfig>("configs/stages/Stages.json")->GetStagesVariant()->stages) {
        EXPECT_TRUE(The<DropRewardCalculator>().GetStageDropsData(stage->stageNumber)) << stage->stageNumber;
        // Counts the chest records that name this stage. Ordinary stages need exactly three,
        // tutorial stages none.
        const auto chests = std::ranges::count(Data().StageChestRewards(), stage->stageNumber,
                                               &StageChestRewards::stageNumber);
        EXPECT_EQ(chests, stage->isTutorial ? 0 : 3) << stage->stageNumber;
    }
    // The tutorial stage has a config file of its own, so it is checked apart from the collection.
    EXPECT_TRUE(The<DropRewardCalculator>().GetStageDropsData(
        engine::LoadAsset<StageConfig>("configs/stages/Tutorial.json")->stageNumber));
    for (const auto& [stage, gems] : Data().StageGemRewards()) {
        // The fallback rarity matters as much as the listed chances, because it is used when no
        // chance hits. A rarity without a gem that can drop throws.
        EXPECT_NO_THROW(GemRewardProvider().GetRandomGem(gems.ifEmptyDrop)) << stage;
        for (const GemChance& chance : gems.chances) {
            EXPECT_NO_THROW(GemRewardProvider().GetRandomGem(chance.rareType)) << stage;
        }
    }
    for (const StageChestRewards& chest : Data().StageChestRewards()) {
        for (const StageChestRewardRow& row : chest.rewards) {
            // Only one branch is evaluated per row. A blueprint row must carry split data, or
            // value() throws, and its chance must be at least 100, which guarantees one drop. Any
            // other row has to produce a reward by itself.
            const bool isSplit = row.rewardRow.type == RewardType::BluePrint;
            EXPECT_TRUE(isSplit
                            ? row.splitWeightData.value().chance >= 100
                            : The<RewardService>().RewardProvider().CreateReward(row.rewardRow) != nullptr)
                << chest.stageNumber;
        }
    }
}

TEST_F(RewardContent, EveryChestAndBlueprintHasAPictureAndAText) {
    const auto images = engine::LoadAsset<RewardImagesConfig>("configs/rewards/RewardImages.json");
    const auto texts = engine::LoadAsset<RewardsDisplayConfig>("configs/rewards/RewardTexts.json");
    const auto spells = engine::LoadAsset<casting::SpellCollectionConfig>("configs/spells/Spells.json");
    const RewardFactory factory;
    RewardList rewards;
    for (const ChestType type : engine::EnumValues<ChestType>()) {
        // The chests can stay empty, as picture and text are looked up for the chest type. Looping
        // over the enum means that a newly added type fails until its content exists.
        rewards.push_back(factory.CreateChestReward({}, type));
    }
    for (const GearType gear : engine::EnumValues<GearType>()) {
        // Undefined is no real gear, so it needs no picture or text. Blueprints are checked for
        // the default kit only.
        if (gear != GearType::Undefined) {
            rewards.push_back(factory.CreateBlueprintReward(gear, GearKitType::Default, 1));
        }
    }
    for (const RewardPtr& reward : rewards) {
        EXPECT_TRUE(reward->GetRewardSprite(*images, *spells));
        // A reward without a text of its own falls back to the default one, so a title equal to
        // the default reveals the gap.
        EXPECT_NE(texts->GetRewardDisplayText(*reward, *spells).title, texts->defaultDisplayText.title);
    }
}

}  // namespace
