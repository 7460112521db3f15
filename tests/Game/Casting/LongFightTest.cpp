/*
 * Runs a crowded fight with three spells and nine modules at once, then checks that all of it was
 * given back. The fight ends in a fixed order: the refilling of the crowd stops, the casters are
 * disabled, and time passes for what is still in flight. Only then are predicted damage and the
 * taken counts of spell views, projectiles and effects compared with zero. The test runs once for
 * each deck.
 */
#include "Engine/Core/Time.h"
#include "Game/Battlefield/Effects/EffectProvider.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Casting/AutoTower/AutoCaster.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileProvider.h"
#include "Game/Casting/AutoTower/Towers/SpellTowerBase.h"
#include "Game/Casting/AutoTower/Views/SpellViewProvider.h"
#include "Game/DevelopmentTools/Scenes/SpellRange.h"
#include "Support/GameTest.h"

namespace {

using enum boot::SpellId;
using Deck = std::vector<boot::SpellId>;

class LongFight : public support::GameTest, public testing::WithParamInterface<Deck> {};

TEST_P(LongFight, LeavesNoViewTakenAndNoPredictedDamage) {
    Open("SpellRange");
    Step();
    const auto range = engine::FindInScene<devtools::SpellRange>();
    const auto context = boot::CoreGameContext::Instance();
    for (const boot::SpellId spellId : GetParam()) {
        range->AddSpell(spellId);
        // Shorter cooldowns and an extra shot and target put more casts in the air at the same
        // time.
        context->AutoCaster()->GetSpellTower(spellId)->State().TowerParams.Plus(
            {.cooldownPercents = -50, .addShootsDelay = 0.2f, .addShootsCount = 1, .addTargetsCount = 1});
    }
    for (const char* module :
         {"Burn", "Stun", "Slow", "Critical", "Explosion", "Shards", "Push", "Wound", "Execute"}) {
        range->AddModule(module);
    }
    int deaths = 0;
    // The handler refers to a local counter, so it is unsubscribed before the test returns.
    context->EnemyHolder()->EnemyDeadAction.Subscribe(range.Get(), [&] { ++deaths; });
    engine::Time::SetScale(3);
    range->SetCrowd(40);
    Wait(20);
    // Someone must be left alive with a spell on its way to him.
    const auto survivor = context->EnemyHolder()->Spawn(battlefield::EnemyVariant::OrcElite, 1'000'000, "");
    survivor->GoToFight();
    // Stopping while damage is still predicted for the survivor makes the later check for zero
    // meaningful.
    Until([&] { return survivor->DamagePredictor().GetPredictedDamage() > 0; }, "a cast at the boss");

    range->SetCrowd(0);
    context->AutoCaster()->Disable();
    Wait(6);
    // More deaths than the crowd of 40 means that the dead were replaced and pooled objects had a
    // chance to be used again.
    EXPECT_GT(deaths, 50);
    EXPECT_TRUE(survivor->IsAlive());
    for (const auto& enemy : context->EnemyHolder()->Enemies()) {
        EXPECT_EQ(enemy->DamagePredictor().GetPredictedDamage(), 0) << enemy->Owner().Name();
    }
    EXPECT_EQ(engine::FindInScene<casting::SpellViewProvider>()->TakenCount(), 0);
    EXPECT_EQ(context->ProjectileProvider()->TakenCount(), 0);

    // Blows on the castle have visuals of their own, so the survivors walk away first.
    for (const auto& enemy : context->EnemyHolder()->Enemies()) {
        enemy->GoToPosition({0, 0, 10});
    }
    Wait(2);
    EXPECT_EQ(context->EffectProvider()->TakenCount(), 0);
    context->EnemyHolder()->EnemyDeadAction.Unsubscribe(range.Get());
}

// The three decks share no spell and cover nine between them.
INSTANTIATE_TEST_SUITE_P(Decks, LongFight,
                         testing::Values(Deck{MagicBolt, IceBlock, Wind}, Deck{Fireball, Katana, Beam},
                                         Deck{Thunderbolt, IceBolt, SpikyLog}));

}  // namespace
