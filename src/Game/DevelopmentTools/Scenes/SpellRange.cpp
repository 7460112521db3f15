/*
 * Opens a match on the given stage, locks the castle's health and then sends enemies without end.
 * Towers and modules are added to the auto caster while the match runs, and the crowd size is read
 * anew at each spawn check, so a change needs no restart.
 */
#include "Game/DevelopmentTools/Scenes/SpellRange.h"

#include "Engine/Assets/AssetLibrary.h"
#include "Engine/Assets/Register.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Boot/Audio/AudioController.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Modules/ModuleConfig.h"
#include "Game/Casting/AutoTower/Modules/ModuleFactory.h"
#include "Game/Casting/AutoTower/Modules/ModuleProcessor.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Flow/Initializations/StartupPrecondition.h"
#include "Game/Hero/Attack/DeckSpellProvider.h"

namespace devtools {

namespace {

constexpr int CastleHealth = 100;

}  // namespace

ENGINE_REGISTER(SpellRange, &SpellRange::AddSpell, &SpellRange::AddSpikyLog, &SpellRange::ClearSpells,
                &SpellRange::AddModule, &SpellRange::SetCrowd)

engine::Routine SpellRange::Open() {
    Owner().Add<battlefield::MatchDataProvider>()->SetUpMatchData({.StageConfig = stage});
    boot::AudioController::Instance()->ApplyCoreAudioSettings();
    // Awaited one by one, so each step finds the earlier ones finished.
    for (const engine::Ref<flow::StartupPrecondition>& step : startupSteps) {
        co_await step->Setup();
    }
    const engine::Ref<boot::CoreGameContext> context = boot::CoreGameContext::Instance();
    const engine::Ref<battlefield::Health> castle = context->LevelViewLinks()->CastleHealth();
    castle->Initialize(CastleHealth);
    // Locked only after the health is set, so that the castle stays at its starting value.
    castle->SetHealthLocked(true);
    context->AutoCaster()->Enable();
    // Never finishes, so setup steps must stand before it.
    co_await SendEnemies();
}

void SpellRange::AddTower(boot::SpellId spellId, casting::SpellVariant variant) {
    const engine::Ref<casting::AutoCaster> caster = boot::CoreGameContext::Instance()->AutoCaster();
    // A spell has one tower at most. Adding it again does nothing, even with another variant: to
    // swap a SpikyLog variant, clear the spells first.
    if (caster->GetSpellTower(spellId)) {
        return;
    }
    if (!caster->CanAddSpell()) {
        // Removes all towers, not just one, so the new spell then stands alone.
        ClearSpells();
    }
    Start(caster->AddSpellTower(boot::CoreGameContext::Instance()->DeckSpellProvider()->CreateDeckSpell(
        spellId, spellLevel, variant)));
}

void SpellRange::ClearSpells() {
    boot::CoreGameContext::Instance()->AutoCaster()->RemoveAllSpellTower();
}

void SpellRange::AddModule(const std::string& name) {
    const auto data =
        engine::LoadAsset<casting::ModuleConfig>("configs/modules/" + name + ".json")->GetData();
    const engine::Ref<casting::AutoCaster> caster = boot::CoreGameContext::Instance()->AutoCaster();
    // Makes a separate module for each tower, bound to its spell and processor. Towers added later
    // do not get it, and without towers nothing is placed.
    for (const boot::SpellId spellId : caster->GetPlayerSpells()) {
        casting::ModuleProcessor& modules = caster->GetSpellTower(spellId)->ModuleProcessor();
        modules.PlaceModule(moduleFactory->Create(*data, spellId, modules), *data);
    }
}

engine::Routine SpellRange::SendEnemies() {
    const engine::Ref<battlefield::EnemyHolder> holder = boot::CoreGameContext::Instance()->EnemyHolder();
    while (true) {
        co_await engine::Seconds(spawnInterval);
        // Adds at most one enemy per interval: at 0.4 seconds, an empty field with a crowd of 5
        // fills in about 2 seconds. A lower crowd removes nobody, and spawning pauses until enough
        // enemies are gone.
        if (holder->EnemiesOnScene() < crowd) {
            holder->Spawn(engine::GameRandom().Pick(enemies), 0, "")->GoToFight();
        }
    }
}

}  // namespace devtools
