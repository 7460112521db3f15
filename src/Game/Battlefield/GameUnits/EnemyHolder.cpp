/*
 * Brings enemies onto the scene, keeps the list of those in play and drives their behaviour. Both
 * Spawn overloads go through SpawnAt, which gets an enemy from the provider and chooses a position
 * if none is given; enemies placed beforehand join at SetUpEnemy, the step that all share.
 * SetUpEnemy prepares the unit, aims it at the castle and lists it, but leaves sending it to fight
 * to other code. Tick updates the listed enemies at a fixed interval, and OnEnemyDead takes them
 * off the list.
 */
#include "Game/Battlefield/GameUnits/EnemyHolder.h"

#include "Engine/Assets/Register.h"
#include "Engine/Physics/Physics.h"
#include "Game/Battlefield/Damage/DamageProvider.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyProvider.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/GameUnits/UnitBehaviour.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/Waves/WaveLauncher.h"
#include "Game/Boot/GameData/GameState.h"
#include "Game/Boot/Initializations/CoreGameContext.h"

namespace battlefield {

ENGINE_REGISTER(EnemyHolder, &EnemyHolder::KillAll)

namespace {

constexpr float TickSeconds = 0.1f;
constexpr int WeaponTargetSlots = 10;
constexpr float SightHeight = 1;
constexpr float SightDistance = 100;

const engine::Collider& DefaultEnemyTarget() {
    return *boot::CoreGameContext::Instance()->LevelViewLinks()->CastleCollider();
}

engine::Bounds SpawnArea() {
    return boot::CoreGameContext::Instance()->LevelViewLinks()->SpawnCollider()->GetBounds();
}

}  // namespace

EnemyHolder::EnemyHolder() : _damageProvider(std::make_shared<RangeDamageProvider>(WeaponTargetSlots)) {}

engine::Ref<Enemy> EnemyHolder::Spawn(EnemyVariant enemyVariant, int customHealth,
                                      const std::string& unitTag) {
    return SpawnAt(enemyVariant, std::nullopt, customHealth, unitTag);
}

engine::Ref<Enemy> EnemyHolder::Spawn(EnemyVariant enemyVariant, engine::Vec3 spawnPosition,
                                      const std::string& unitTag) {
    // A health of 0 means no custom value, so a boss spawned this way has the health of its
    // config.
    return SpawnAt(enemyVariant, spawnPosition, 0, unitTag);
}

void EnemyHolder::AddPreSpawnedEnemy(engine::Ref<Enemy> enemy) {
    engine::Guarded([&] { SetUpEnemy(enemy, enemy->GetPosition(), 0, ""); });
}

engine::Vec3 EnemyHolder::GetRandomSpawnPosition() {
    const engine::Bounds area = SpawnArea();
    // Only x and z are random. In an area with x from -5 to 5, y from 0 to 2 and z from 30 to 40,
    // the height is always 1.
    return {_random.Range(area.min.x, area.max.x), area.Center().y, _random.Range(area.min.z, area.max.z)};
}

engine::Vec3 EnemyHolder::GetCenterPosition() const {
    return SpawnArea().Center();
}

std::vector<engine::Ref<Enemy>> EnemyHolder::GetEnemiesWithTag(const std::string& unitTag) const {
    std::vector<engine::Ref<Enemy>> enemies = Enemies();
    std::erase_if(enemies,
                  [&](const engine::Ref<Enemy>& enemy) { return !enemy || enemy->UnitTag() != unitTag; });
    return enemies;
}

void EnemyHolder::KillAll() {
    const auto hitAll = [this] {
        for (const engine::Ref<Enemy>& enemy : Enemies()) {
            enemy->Health()->ApplyDamage(enemy->Health()->CurrentHealth(), DamageType::Default);
        }
    };
    engine::Guarded([&] {
        // A death in the first pass can bring forth children through SummonOnDeath. The second
        // pass asks for the enemies again, so it also reaches those that have joined the list
        // since.
        hitAll();
        hitAll();
    });
}

engine::Vec3 EnemyHolder::FindClosestTarget(const engine::Collider& defaultTarget,
                                            engine::Vec3 spawnPosition) {
    // The ray starts at a fixed height, whatever the height of the spawn: from (3, 0, 40) the eye
    // is (3, 1, 40). If nothing of the castle lies within 100 units straight ahead, the default
    // collider supplies the nearest point instead.
    const engine::Vec3 eye{spawnPosition.x, SightHeight, spawnPosition.z};
    const auto hit = engine::Physics::Raycast({eye, -engine::Forward}, SightDistance,
                                              TargetTagConstants::CastleLayerMask());
    return (hit ? *hit->collider : defaultTarget).ClosestPoint(eye);
}

void EnemyHolder::WhenCreated() {
    // Takes one draw from the game's generator as a seed, so later spawn positions do not advance
    // the shared one.
    _random = engine::Random(engine::GameRandom().NextBits());
    Start(Tick());
}

engine::Ref<Enemy> EnemyHolder::SpawnAt(EnemyVariant enemyVariant, std::optional<engine::Vec3> position,
                                        int customHealth, const std::string& unitTag) {
    // A failure during creation or set-up gives the caller an empty reference, the same result as
    // when the provider has no enemy.
    return engine::GuardedOr(nullptr, [&] {
        const engine::Ref<Enemy> enemy = CreateEnemy(enemyVariant);
        if (enemy) {
            if (!position) {
                // Bosses appear in the middle of the area, other enemies at a random point.
                position = enemy->IsSpecial() ? GetCenterPosition() : GetRandomSpawnPosition();
            }
            SetUpEnemy(enemy, *position, customHealth, unitTag);
        }
        return enemy;
    });
}

engine::Ref<Enemy> EnemyHolder::CreateEnemy(EnemyVariant enemyVariant) {
    const engine::Ref<Enemy> enemy = enemyProvider->CreateOrGet(enemyVariant);
    if (enemy) {
        enemy->Owner().SetName("[" + engine::EnumName(enemyVariant) + "]");
    }
    return enemy;
}

void EnemyHolder::SetUpEnemy(engine::Ref<Enemy> enemy, engine::Vec3 spawnPosition, int customHealth,
                             const std::string& unitTag) {
    enemy->Owner().SetParent(enemiesContainer);
    enemy->GetTransform().SetPosition(spawnPosition);

    // Custom health is for bosses only: 500 on a boss is used, while 500 on another enemy, or 0 on
    // a boss, falls back to the config.
    const auto bossHealth =
        enemy->IsSpecial() && customHealth > 0 ? std::optional(customHealth) : std::nullopt;
    // Has to precede the tag and the target, which the first Initialize clears, and OnSpawnReady,
    // which throws without it.
    enemy->Initialize(_difficultySettings, _damageProvider, bossHealth);
    if (enemy->IsSpecial()) {
        // Initialize ignores its arguments on a reused boss, so the base is set at each spawn;
        // otherwise the custom health of an earlier life would remain.
        enemy->SetBaseHealth(bossHealth);
        enemy->Health()->SetAdditionalDamagePercents(
            boot::CoreGameContext::Instance()->GameState().AdditionalDamageToBossesPercents);
    }
    enemy->SetUnitTag(unitTag);

    const engine::Vec3 target = FindClosestTarget(DefaultEnemyTarget(), spawnPosition);
    enemy->GetTransform().LookAlong(engine::Flat(target - spawnPosition));
    enemy->SetAttackTarget(target);

    enemy->DeathAction.Subscribe(this, &EnemyHolder::OnEnemyDead);
    // Comes after SetBaseHealth, so that this life's health is worked out from the new base.
    enemy->OnSpawnReady(waveLauncher->CurrentWaveNumber());
    // Listed only after the set-up, so an enemy whose set-up fails does not get in.
    _enemiesOnScene.push_back(enemy);
    EnemySpawnAction.Raise(enemy);
}

void EnemyHolder::OnEnemyDead(engine::Ref<Enemy> enemy) {
    // The object will be reused, and SetUpEnemy subscribes again at each spawn; without this,
    // subscriptions would pile up over its lives.
    enemy->DeathAction.Unsubscribe(this);
    engine::RemoveFirst(_enemiesOnScene, enemy);
    EnemyDeadAction.RaiseGuarded(enemy);
}

engine::Routine EnemyHolder::Tick() {
    for (;;) {
        for (const engine::Ref<Enemy>& enemy : Enemies()) {
            if (enemy) {
                // Guarded one by one, so a failure in one enemy stops neither the updates of the
                // others nor the loop.
                engine::Guarded([&] { enemy->UnitBehaviour()->UpdateState(); });
            }
        }
        co_await engine::Seconds(TickSeconds);
    }
}

}  // namespace battlefield
