/*
 * Gathers the player's deck, health, bonuses, loot and current stage into match data, hands that
 * to a fresh provider and loads the match scene. On creation it first brings the stored stage
 * number up to date, and the launch later looks the stage up by that number. The routine of a
 * launch lasts until the scene has loaded, and both its handle and the loading operation serve as
 * guards against a second start. Bonuses and loot are worked out anew for each launch.
 */
#include "Game/Flow/Launcher/GameLauncher.h"

#include "Engine/Assets/Register.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Bonuses/Configs/BonusConfig.h"
#include "Game/Bonuses/Configs/BonusesConfig.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/Initializations/MetaGameContext.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/GemsSystem/GemProvider.h"
#include "Game/Rewards/StageDrops/DropRewardCalculator.h"
#include "Game/Rewards/StageDrops/StageDropsConfig.h"

namespace flow {

using battlefield::MatchDataProvider;
using boot::GameDataService;
using boot::StageConfig;
using engine::Ref;

namespace {

boot::PlayerModel& Player() {
    return GameDataService::Instance().Player();
}

// The spell needs an entry among the player's cards, because its level there becomes the level of
// the deck spell.
battlefield::DeckSpell CreateDeckSpell(boot::SpellId spellId) {
    const auto* card =
        engine::FindIf(GameDataService::Instance().CardProgress().Cards(),
                       [&](const boot::CardProgressData& one) { return one.SpellId == spellId; });
    const int level = engine::Require(card, "cardProgress").Level;
    return boot::MetaGameContext::Instance()->DeckSpellProvider()->CreateDeckSpell(
        spellId, level, casting::SpellVariant::Default);
}

// Sorting makes the choice independent of the order of the keys: slots 2, 0 and 1 give the spell
// in slot 0. At least one slot must be filled.
boot::SpellId SpellInLowestSlot() {
    std::vector<int> slots = Player().SelectedSpells().Keys();
    std::ranges::sort(slots);
    return Player().SelectedSpells().At(engine::First(slots));
}

void AddPermanentBonuses(const hero::SpellEvolutionData& row,
                         const bonuses::BonusCollectionVariantConfig& collection,
                         GameLauncher::BonusList& result) {
    for (const std::string& id : row.bonusIds) {
        // An id that the collection does not know is passed over, and so is a bonus that is not
        // permanent.
        if (const Ref<bonuses::BonusConfig> bonus = collection.FindBonus(id); bonus && bonus->isPermanent) {
            result.push_back(bonus->GetBonusData());
        }
    }
}

}  // namespace

ENGINE_REGISTER(GameLauncher, &GameLauncher::StartSinglePlayer)

void GameLauncher::WhenCreated() {
    const int stageNumber = GetNextStage()->stageNumber;
    // Saves only when the number changes. With stages 1, 2 and 3, stage 1 completed and 1 still
    // stored, the next stage is 2 and gets written. When all are completed, `GetNextStage` falls
    // back to the stored stage, so nothing is written.
    if (Player().CurrentStageOrderNumber() != stageNumber) {
        Player().SetCurrentStage(stageNumber);
        Start(Player().ApplyChanges());
    }
}

// Searches the whole list, tutorial stages included, unlike the lookups that go through
// `CampaignStages`.
Ref<StageConfig> GameLauncher::GetCurrentStage() const {
    for (const Ref<StageConfig>& stage : stagesConfig->GetStagesVariant()->stages) {
        if (stage->stageNumber == Player().CurrentStageOrderNumber()) {
            return stage;
        }
    }
    return {};
}

Ref<StageConfig> GameLauncher::GetFirstNotCompletedStage(const std::vector<int>& completedStages) const {
    for (const Ref<StageConfig>& stage : CampaignStages()) {
        if (!engine::Contains(completedStages, stage->stageNumber)) {
            return stage;
        }
    }
    return {};
}

Ref<StageConfig> GameLauncher::GetNextStage() const {
    const Ref<StageConfig> stage = GetFirstNotCompletedStage(Player().CompletedStages());
    return stage ? stage : GetCurrentStage();
}

Ref<StageConfig> GameLauncher::StartNewPveCycle(const std::vector<int>& completedStages) {
    std::vector<int> stageNumbers;
    for (const Ref<StageConfig>& stage : CampaignStages()) {
        stageNumbers.push_back(stage->stageNumber);
    }
    Player().MarkStagesAsNotComplete(std::move(stageNumbers));
    // The first stage is picked by the list passed in, not by the marks just cleared. If that list
    // holds every campaign stage there is nothing to begin with, and the throw comes before the
    // cycle counter rises.
    const Ref<StageConfig> first = GetFirstNotCompletedStage(completedStages);
    if (!first) {
        throw engine::ArgumentNullError("stages");
    }
    Player().IncreasePveCycleCounter();
    Start(Player().ApplyChanges());
    return first;
}

// Works on its own copy, so the stage asset keeps its order and its tutorial stages. Stages
// numbered 3, 1 and 2 come out as 1, 2, 3, and equal numbers keep their order in the list. The
// search for the first stage not completed relies on this order.
std::vector<Ref<StageConfig>> GameLauncher::CampaignStages() const {
    std::vector<Ref<StageConfig>> stages = stagesConfig->GetStagesVariant()->stages;
    std::erase_if(stages, [](const Ref<StageConfig>& stage) { return stage->isTutorial; });
    std::ranges::stable_sort(stages, {}, [](const Ref<StageConfig>& stage) { return stage->stageNumber; });
    return stages;
}

void GameLauncher::StartSinglePlayer() {
    // The handle stays running through the scene load, so further calls are dropped until then.
    if (!_launch.IsRunning()) {
        _launch = Start(StartTowerDefence());
    }
}

engine::Routine GameLauncher::StartTowerDefence() {
    const Ref<StageConfig> stage = GetCurrentStage();
    // The deck holds just the spell of the lowest slot, even if the player has selected more.
    battlefield::MatchStartupData match{
        .Spells = CreateSingleSpellPlayerDeck(SpellInLowestSlot()),
        .StageConfig = stage,
        .Health = GameDataService::Instance().PlayerProgress().GetMaxHealthPoints(),
        .StartBonuses = GetStartBonuses(),
        .PreviousStageId = Player().PreviousStageId(),
        .LevelLoot = GetLevelLoot(stage->stageNumber, engine::Count(stage->waves))};
    co_await StartMatch(std::move(match), boot::SceneType::Core);
}

engine::Routine GameLauncher::StartMatch(battlefield::MatchStartupData matchStartupData,
                                         boot::SceneType sceneType) {
    // This routine is public and can be started without `StartSinglePlayer`, so it checks for
    // itself that no scene is loading. Match data already handed over is then not replaced.
    if (IsLoading()) {
        co_return;
    }
    CreateMatchService().SetUpMatchData(std::move(matchStartupData));
    boot::PlayerStatisticsModel& statistics = GameDataService::Instance().PlayerStatistics();
    statistics.IncreaseCoreInCounter();
    // The raised counter is saved before the scene change begins.
    co_await statistics.ApplyChanges();
    _loadingOperation = boot::SceneRouter::GoToSceneAsync(sceneType);
    // Waiting here keeps the launch routine alive until the load is done, which is what
    // `StartSinglePlayer` tests.
    co_await engine::While([this] { return IsLoading(); });
}

MatchDataProvider& GameLauncher::CreateMatchService() {
    if (MatchDataProvider::IsExist()) {
        common::Logger::LogError("GameLauncher", "MatchService already exist");
        // The old provider has to go before `Create` makes the new one, so that its data does not
        // carry over into the next match.
        MatchDataProvider::Instance().Owner().Destroy();
    }
    return MatchDataProvider::Create();
}

GameLauncher::BonusList GameLauncher::GetStartBonuses() const {
    BonusList result = GetStartBonusesFromEvolution();
    // Each source has a guard of its own, so a failure among the gems leaves the evolution bonuses
    // in the result.
    std::ranges::move(GetStartBonusesFrom(), std::back_inserter(result));
    return result;
}

GameLauncher::BonusList GameLauncher::GetStartBonusesFromEvolution() const {
    return engine::GuardedOr({}, [this] {
        const auto collection = bonusesConfig->GetBonusCollectionVariant();
        BonusList result;
        for (const auto& [spellId, rows] : GameDataService::Instance().SpellEvolutions()) {
            const boot::CardProgressData& card =
                GameDataService::Instance().CardProgress().GetCardProgress(spellId);
            for (const hero::SpellEvolutionData& row : rows) {
                // Every row up to the card's level counts, not only the latest: at level 3, rows
                // that unlock at 1 and 3 give their bonuses and one at 4 does not. A locked card
                // gives none.
                if (card.State != boot::CardState::Locked && row.unlockLevel <= card.Level) {
                    AddPermanentBonuses(row, *collection, result);
                }
            }
        }
        return result;
    });
}

GameLauncher::BonusList GameLauncher::GetStartBonusesFrom() const {
    return engine::GuardedOr({}, hero::GemProvider::GetStartBonuses);
}

engine::OrderedMap<boot::CurrencyType, int> GameLauncher::GetLevelLoot(int stageNumber,
                                                                       int wavesCount) const {
    const rewards::StageDropsData* drops = dropRewardCalculator->GetStageDropsData(stageNumber);
    // Without an entry the map is empty, rather than holding both currencies at zero.
    if (!drops) {
        return {};
    }
    return {{boot::CurrencyType::Soft, drops->GoldLoot(wavesCount)},
            {boot::CurrencyType::Hard, drops->GemsLoot(wavesCount)}};
}

std::vector<battlefield::DeckSpell> GameLauncher::CreateSingleSpellPlayerDeck(boot::SpellId spellId) const {
    return {CreateDeckSpell(spellId)};
}

std::vector<battlefield::DeckSpell> GameLauncher::CreatePlayerDeck() const {
    std::vector<battlefield::DeckSpell> deck;
    for (const auto& [slot, spellId] : Player().SelectedSpells()) {
        deck.push_back(CreateDeckSpell(spellId));
    }
    return deck;
}

}  // namespace flow
