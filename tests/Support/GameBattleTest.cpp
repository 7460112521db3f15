/*
 * Sets up the battlefield in a fixed order: the dummy's config, the player data, the match
 * services, the level and last the castle's health. The two enemy helpers share the holder's
 * spawning and differ in the orders they give.
 */
#include "Support/GameBattleTest.h"

#include <fmt/format.h>

#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"

namespace support {

void BattleTest::SetUp() {
    // Added before the data is loaded, so that the shipped stats are never picked up.
    AddFile("configs/enemies/TutorialSkeleton.json", fmt::format(R"({{
        "type": "battlefield::EnemyConfig", "variant": "TutorialSkeleton", "isLootable": true,
        "enemyTemplate": "templates/enemies/TutorialSkeleton.json",
        "progressions": [{{"health": {}, "speed": {}, "damage": {}}}]}})",
                                                                 DummyHealth, DummySpeed, DummyDamage));
    LoadData();

    const auto provider = Spawn<battlefield::LevelViewLinksProvider>(
        R"({"template": "templates/match/Match.json", "overrides": {"LoadingScreen": {"active": false}}})");
    // The level's links must be handed over before Castle() is used, which reaches the castle
    // through them.
    provider->SetUp(Spawn<battlefield::LevelViewLinks>(R"({"template": "templates/levels/GreyCells.json"})"));
    Castle().Initialize(CastleMaxHealth);
    Castle().SetHealthLocked(false);
    Step();
}

BattleTest::EnemyRef BattleTest::Dummy(engine::Vec3 position, int health) {
    const EnemyRef dummy = Holder().Spawn(DummyVariant, position, "");
    // Replaces the health from the config, so one test can mix dummies of different toughness.
    dummy->Health()->Initialize(health);
    dummy->GoToPosition(position);
    return dummy;
}

BattleTest::EnemyRef BattleTest::Fighter(engine::Vec3 position, battlefield::EnemyVariant variant) {
    const EnemyRef fighter = Holder().Spawn(variant, position, "");
    // Its health stays as its config gives it.
    fighter->GoToFight();
    return fighter;
}

battlefield::Health& BattleTest::Castle() {
    return *Context().LevelViewLinks()->CastleHealth();
}

}  // namespace support
