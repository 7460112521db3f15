/*
 * Fills the labels at the head of the ladder from the shared game data. One refresh reads the
 * player's level, searches the coming levels' rewards for a scroll, and then tallies the unlocked
 * cards by rarity. No result is kept between refreshes, so a change in the data shows only after
 * the next call.
 */
#include "Game/Rewards/LevelLadder/ProgressStatistics.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Ui/Text.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/SpellCards/SpellCardService.h"
#include "Game/Rewards/RewardService.h"
#include "Game/Rewards/Variations/ChestReward.h"
#include "Game/Rewards/Variations/RewardKinds.h"

namespace rewards {

ENGINE_REGISTER(ProgressStatistics)

namespace {

// Chests may hold further chests, so the search goes down through their contents; an empty chest
// gives no spell.
bool GivesSpell(const RewardPtr& reward) {
    const ChestReward* chest = reward->As<ChestReward>();
    return chest ? std::ranges::any_of(chest->Rewards, GivesSpell) : reward->As<ScrollReward>() != nullptr;
}

}  // namespace

void ProgressStatistics::RefreshStatistics() {
    const int level = boot::GameDataService::Instance().PlayerProgress().Level();
    const std::optional<int> levels = LevelsToNewSpell(level);
    newSpellLabel->SetText(engine::Format(newSpellFormat, levels ? std::to_string(*levels) : "?"));
    levelLabel->SetText(engine::Format(levelFormat, level));
    ShowCardCounts();
}

// The search starts one level ahead: at level 4, with the next scroll at level 7, it returns 3. An
// empty result means that no scroll lies within `maxLevelSearch` levels, and the label then shows
// "?".
std::optional<int> ProgressStatistics::LevelsToNewSpell(int level) const {
    for (int ahead = 1; ahead <= maxLevelSearch; ++ahead) {
        if (std::ranges::any_of(rewardService->RewardProvider().GetLevelRewards(level + ahead), GivesSpell)) {
            return ahead;
        }
    }
    return std::nullopt;
}

void ProgressStatistics::ShowCardCounts() {
    int common = 0;
    int epic = 0;
    int legendary = 0;
    for (const boot::CardProgressData& progress : boot::GameDataService::Instance().CardProgress().Cards()) {
        if (progress.State == boot::CardState::Locked) {
            continue;
        }
        const engine::Ref<hero::SpellCard> card = spellCardService->GetSpellCard(progress.SpellId);
        // An id without a card is logged and left out, so the rest are still counted.
        if (!card) {
            common::Logger::LogError(this, engine::Format("Card not found: {0}", progress.SpellId));
            continue;
        }
        switch (card->Rarity()) {
            case boot::RareType::Common:
                ++common;
                break;
            case boot::RareType::Rare:
                ++epic;
                break;
            case boot::RareType::Epic:
                ++legendary;
                break;
            default:
                // The count labels are written after the loop, so a throw here leaves their old
                // texts in place.
                throw engine::ArgumentOutOfRangeError("rarity");
        }
    }
    commonCardsLabel->SetText(engine::Format(commonCardsFormat, common));
    epicCardsLabel->SetText(engine::Format(epicCardsFormat, epic));
    legendaryCardsLabel->SetText(engine::Format(legendaryCardsFormat, legendary));
}

}  // namespace rewards
