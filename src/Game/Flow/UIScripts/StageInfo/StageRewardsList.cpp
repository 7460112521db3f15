/*
 * Works out the rewards for clearing every wave of a stage and hands them to the list view. The
 * calculator is asked for the stage's drop data first, and only with that data are the gold, gems
 * and other drops computed.
 */
#include "Game/Flow/UIScripts/StageInfo/StageRewardsList.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/LevelLadder/RewardsListView.h"
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"

namespace flow {

ENGINE_REGISTER(StageRewardsList)

void StageRewardsList::SetUp(const boot::StageConfig& stageConfig) {
    rewards::RewardList preview;
    if (const rewards::StageDropsData* drops =
            dropRewardCalculator->GetStageDropsData(stageConfig.stageNumber)) {
        // Only the loot of the waves: the drop rules add the stage's own bonus.
        const int waves = engine::Count(stageConfig.waves);
        preview = dropRewardCalculator->CalculateDrops(stageConfig.stageNumber, waves, drops->GoldLoot(waves),
                                                       drops->GemsLoot(waves));
    }
    // The view is set up in either case, so a stage without drop data replaces the former stage's
    // rewards with an empty list.
    rewardsListView->SetUp(std::move(preview), spellCardService);
}

}  // namespace flow
