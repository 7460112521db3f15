/*
 * Builds the data of a tutorial match from the stored progress, the assets and the step's own
 * fields. The user part runs first and stores the maximum health, which the match part then reads
 * back. The match part unlocks the start spells, fills the deck, finds the stage and hands the
 * result to the match data provider, where later steps read it.
 */
#include "Game/Flow/Initializations/TutorialMatchStartupPrecondition.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/GameData/GameDataService.h"
#include "Game/Boot/GameData/GlobalConfigsAsset.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageCollectionConfig.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellCollectionConfig.h"
#include "Game/Casting/AutoTower/Configs/SpellConfig.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Flow/Launcher/GameLauncher.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"
#include "Game/Hero/SpellCards/SpellGrant.h"
#include "Game/Rewards/Progressions/LevelProgress.h"

namespace flow {

using battlefield::MatchDataProvider;
using boot::GameDataService;
using common::Logger;

namespace {

constexpr int FallbackHealth = 100;

}  // namespace

ENGINE_REGISTER(TutorialMatchStartupPrecondition)

engine::Routine TutorialMatchStartupPrecondition::Setup() {
    // Without game data both parts are skipped and no match data is set, yet the step still
    // completes.
    if (GameDataService::Instance().IsInitialized()) {
        co_await SetupUser();
        co_await SetupMatch();
    } else {
        Logger::LogError(this, "Skip: GameData is not initialized");
    }
    Complete();
}

engine::Routine TutorialMatchStartupPrecondition::SetupUser() {
    boot::PlayerProgressModel& progress = GameDataService::Instance().PlayerProgress();
    engine::Guarded([&] {
        const rewards::LevelProgress levels(globalConfigsAsset->progressionConfig);
        // A level for which the progression has no health gets `FallbackHealth`, so the maximum
        // becomes 100.
        progress.SetMaxHealthPoints(levels.TryGetHealthForLevel(progress.Level()).value_or(FallbackHealth));
    });
    co_await progress.ApplyChanges();
}

engine::Routine TutorialMatchStartupPrecondition::SetupMatch() {
    for (const boot::SpellId spellId : globalConfigsAsset->startSpells) {
        co_await UnlockSpell(spellId);
    }
    battlefield::MatchStartupData match;
    // `Undefined` stands for no default spell: then no slot is filled, and `addDefaultSpellToDeck`
    // has no effect.
    if (defaultSpell != boot::SpellId::Undefined) {
        co_await SelectSpell(defaultSpell);
        if (addDefaultSpellToDeck) {
            // The match gets the spell at level 1, whatever level the player's card has.
            match.Spells.push_back(boot::CoreGameContext::Instance()->DeckSpellProvider()->CreateDeckSpell(
                defaultSpell, 1, casting::SpellVariant::Default));
        }
    }
    match.StageConfig = FindTutorialStage();
    match.Health = GameDataService::Instance().PlayerProgress().GetMaxHealthPoints();
    match.LevelLoot = {{boot::CurrencyType::Soft, goldLoot}, {boot::CurrencyType::Hard, gemLoot}};
    // An existing provider is taken over and given the new data. `CreateMatchService` would log an
    // error and destroy it, so it is called only when there is none.
    MatchDataProvider& provider =
        MatchDataProvider::IsExist() ? MatchDataProvider::Instance() : GameLauncher::CreateMatchService();
    provider.SetUpMatchData(std::move(match));
}

engine::Routine TutorialMatchStartupPrecondition::UnlockSpell(boot::SpellId spellId) {
    boot::CardProgressModel& cards = GameDataService::Instance().CardProgress();
    // A card that is no longer locked is left alone, so running the tutorial again neither reports
    // the unlock a second time nor saves for it.
    if (cards.GetCardProgress(spellId).State != boot::CardState::Locked) {
        co_return;
    }
    cards.UnlockCard(spellId);
    const engine::Ref<casting::SpellConfig> spell = spells->GetSpell(spellId);
    if (!spell) {
        Logger::LogError(this, engine::Format("Failed to get spell config with id: {0}", spellId));
        co_return;
    }
    hero::SpellGrant::ReportUnlock(*spell);
    co_await cards.ApplyChanges();
}

engine::Routine TutorialMatchStartupPrecondition::SelectSpell(boot::SpellId spellId) {
    // Hands the routine on without awaiting it here; the caller's `co_await` sees it through.
    return hero::SpellGrant::PutIntoEmptySlot(spellId);
}

// The first stage marked as tutorial wins. If the list has none, the error is logged and the debug
// stage is used, so that field must be set for such a list.
engine::Ref<boot::StageConfig> TutorialMatchStartupPrecondition::FindTutorialStage() const {
    for (const engine::Ref<boot::StageConfig>& stage : stageCollectionConfig->GetStagesVariant()->stages) {
        if (stage->isTutorial) {
            return stage;
        }
    }
    Logger::LogError(this, "Failed to get tutorial stage config. Launch default tutorial stage: " +
                               debugTutorialStageConfig->stageId);
    return debugTutorialStageConfig;
}

}  // namespace flow
