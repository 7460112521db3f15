#include "Game/DevelopmentTools/Scenes/OldTowerRange.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/Effects/EffectVFXViewInstance.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Battlefield/GameUnits/EnemyHolder.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"
#include "Game/Battlefield/LevelViews/LevelViewLinksProvider.h"
#include "Game/Boot/Initializations/CoreGameContext.h"
#include "Game/Common/LoggerSystem/Logger.h"
#include "Game/Legacy/Tower/Projectiles/Projectile.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileProviderOld.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileViews.h"

namespace devtools {

namespace {

constexpr int CastleHealth = 100;
constexpr int TargetHealth = 100'000;
constexpr int Damage = 20;

}  // namespace

ENGINE_REGISTER(OldTowerRange, &OldTowerRange::Fire, &OldTowerRange::SetExplodes, &OldTowerRange::Burn,
                &OldTowerRange::Freeze, &OldTowerRange::Stun)

void OldTowerRange::FirstUpdate() {
    levelViewLinksProvider->SetUp(level);
    level->CastleHealth()->Initialize(CastleHealth);
    for (const engine::Vec3& position : targetPositions) {
        const auto target = boot::CoreGameContext::Instance()->EnemyHolder()->Spawn(
            battlefield::EnemyVariant::Orc, position, "");
        target->Health()->Initialize(TargetHealth);
        target->GoToPosition(position);
        _targets.push_back(target);
    }
}

void OldTowerRange::Fire(legacy::ProjectileVariantOld variant) {
    Start(Shoot(projectileProvider->CreateOrGet(variant),
                engine::At(_targets, _shots++ % engine::Count(_targets))));
}

engine::Routine OldTowerRange::Shoot(engine::Ref<legacy::Projectile> projectile,
                                     engine::Ref<battlefield::Enemy> target) {
    try {
        co_await projectile->Launch(muzzle, target, Damage, legacy::Projectile::StopDistance,
                                    battlefield::DamageType::Default);
    } catch (const engine::NotImplementedError& error) {
        common::Logger::LogException(error);
    }
    co_await projectile->View().FlyEnd();
    co_await projectile->View().Damage(projectile->Config().radius, _explodes
                                                                        ? legacy::DamageViewEffect::Explosion
                                                                        : legacy::DamageViewEffect::Default);
    projectile->Clear();
}

void OldTowerRange::Burn() {
    Apply(std::make_shared<legacy::BurnEffect>(burnView, /*burningDuration=*/2, /*burningCooldown=*/0.5f,
                                               /*damageFactor=*/0.25f,
                                               /*longBurnChance=*/30, /*longBurnDuration=*/4));
}

void OldTowerRange::Freeze() {
    Apply(std::make_shared<legacy::FreezeEffect>(freezeView, /*slowPercent01=*/0.5f, /*duration=*/3,
                                                 /*stunChance=*/30, /*stunDuration=*/2));
}

void OldTowerRange::Stun() {
    Apply(std::make_shared<legacy::StunEffect>(stunView, /*stunChance=*/75, /*duration=*/2));
}

void OldTowerRange::Apply(const std::shared_ptr<legacy::ProjectileEffect>& effect) {
    legacy::ProjectileEffect::Targets colliders;
    for (const engine::Ref<battlefield::Enemy>& target : _targets) {
        colliders.push_back(target->Owner().Get<engine::Collider>());
    }
    Start(effect->ApplyTo(colliders, Damage));
}

}  // namespace devtools
