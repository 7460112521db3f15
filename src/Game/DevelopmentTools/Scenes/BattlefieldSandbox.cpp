/*
 * Plays a single stage as a sandbox match and shows its state as text. Play sets up the match
 * data, awaits the startup steps, connects the two endings and then launches the waves. Completing
 * all waves wins and losing the castle loses, and both go through Finish. Meanwhile Update lists
 * the living groups of enemies by variant, and HitAll damages every enemy held by the context.
 */
#include "Game/DevelopmentTools/Scenes/BattlefieldSandbox.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Format.h"
#include "Engine/Navigation/NavigationAgent.h"
#include "Engine/Ui/Text.h"
#include "Game/Battlefield/Conditions/GameOverConditions.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/Loot/UnitLootProvider.h"
#include "Game/Battlefield/MatchData/MatchDataProvider.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Boot/Levels/StageConfig.h"
#include "Game/Flow/Initializations/MatchResultEventChanel.h"
#include "Game/Flow/Initializations/StartupPrecondition.h"

namespace devtools {

namespace {

/// For a group that moves sideways at this mean speed.
std::string_view Drift(float speed) {
    // Slower movement to either side counts as none: -0.1 gives no text, -0.5 gives " veers left".
    // The texts begin with a space because they are appended straight after the percent sign.
    constexpr float NoticeableSpeed = 0.2f;
    if (std::abs(speed) < NoticeableSpeed) {
        return "";
    }
    return speed < 0 ? " veers left" : " veers right";
}

}  // namespace

ENGINE_REGISTER(BattlefieldSandbox, &BattlefieldSandbox::Wound, &BattlefieldSandbox::Slay)

engine::Routine BattlefieldSandbox::Play() {
    // The match data is in place before the first startup step runs.
    battlefield::MatchStartupData match;
    match.StageConfig = stage;
    match.Health = castleHealth;
    Owner().Add<battlefield::MatchDataProvider>()->SetUpMatchData(std::move(match));
    for (const engine::Ref<flow::StartupPrecondition>& step : startupPreconditions) {
        // Each step is awaited before the next one starts, so the order of the list matters.
        co_await step->Setup();
    }

    const engine::Ref<boot::CoreGameContext> context = boot::CoreGameContext::Instance();
    // Kept in a member because it has to outlive this routine, which ends right after the launch.
    _gameOverConditions = std::make_shared<battlefield::GameOverConditions>();
    _gameOverConditions->AddCastleDestroyedCondition(context->LevelViewLinks()->CastleHealth());
    _gameOverConditions->GameOverConditionCompleted.Subscribe(this,
                                                              [this] { Finish(boot::MatchResult::Lose); });
    unitLootProvider->Initialize(engine::Count(stage->waves), loot);

    const engine::Ref<battlefield::WaveLauncher> waves = context->WaveLauncher();
    // Subscribed before the launch, so that the end of the waves cannot be missed.
    waves->AllWavesCompleteAction.Subscribe(this, [this] { Finish(boot::MatchResult::Win); });
    waves->Initialize(stage->waves, stage->difficultySettings);
    waves->Launch();
}

void BattlefieldSandbox::Finish(boot::MatchResult result) {
    const engine::Ref<boot::CoreGameContext> context = boot::CoreGameContext::Instance();
    // The waves are stopped before the result is announced.
    context->WaveLauncher()->Stop();
    context->MatchResultEventChanel()->FireMatchResult(result);
    outcomeText->SetText(result == boot::MatchResult::Win ? "The castle stands" : "The castle has fallen");
}

void BattlefieldSandbox::Update() {
    struct Group {
        int count = 0;
        int health = 0;
        int maxHealth = 0;
        float sidewaysSpeed = 0;
    };
    // Built anew on each call, so nothing carries over from the last frame. A variant seen for the
    // first time starts from zeros.
    engine::OrderedMap<battlefield::EnemyVariant, Group> groups;
    for (const engine::Ref<battlefield::Enemy>& enemy :
         boot::CoreGameContext::Instance()->EnemyHolder()->Enemies()) {
        Group& group = groups[enemy->Variant()];
        ++group.count;
        group.health += enemy->Health()->CurrentHealth();
        group.maxHealth += enemy->Health()->MaxHealth();
        // The speeds keep their sign, so enemies moving in opposite directions cancel each other
        // out.
        group.sidewaysSpeed += enemy->Owner().Get<engine::NavigationAgent>()->Velocity().x;
    }
    std::string roster;
    for (const auto& [variant, group] : groups) {
        // The percentage is that of the whole group: 30 of 50 and 10 of 50 give 100 * 40 / 100 =
        // 40. Healths are whole numbers, hence the multiplication first. The count is at least 1,
        // since only an enemy creates a group.
        roster += engine::Format("{0} x{1} {2}%{3}\n", variant, group.count,
                                 engine::Divide(100 * group.health, group.maxHealth),
                                 Drift(group.sidewaysSpeed / static_cast<float>(group.count)));
    }
    rosterText->SetText(roster);
}

// The share is taken from the current health, not the maximum, and rounded up, so that even the
// last point can be hit. With 0.5, a health of 7 takes 4 damage, and a health of 1 still takes 1.
void BattlefieldSandbox::HitAll(float shareOfHealth) {
    for (const engine::Ref<battlefield::Enemy>& enemy :
         boot::CoreGameContext::Instance()->EnemyHolder()->Enemies()) {
        const engine::Ref<battlefield::Health> health = enemy->Health();
        health->ApplyCumulativeDamage(
            engine::CeilToInt(static_cast<float>(health->CurrentHealth()) * shareOfHealth));
    }
}

}  // namespace devtools
