/*
 * Sets up a level with sturdy targets, then lets buttons shoot at them or put effects on them. The
 * first update fills `_targets`, which Fire goes through in turn and Apply uses as a whole. The
 * bonus data is one shared object: SetExplodes changes it, and Fire hands it to the projectile
 * before launch.
 */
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
#include "Game/Legacy/Tower/Projectiles/Projectile.h"
#include "Game/Legacy/Tower/Projectiles/ProjectileProviderOld.h"

namespace devtools {

namespace {

constexpr int CastleHealth = 100;
// Lasts for 5,000 plain hits of 20, so that targets survive long trials.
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
        // The goal is the position given to Spawn, which leaves the target no distance to walk.
        target->GoToPosition(position);
        _targets.push_back(target);
    }
}

void OldTowerRange::Fire(legacy::ProjectileVariantOld variant) {
    const engine::Ref<legacy::Projectile> projectile = projectileProvider->CreateOrGet(variant);
    // Without a projectile for this variant there is no shot. `_shots` is not counted up either,
    // so the next shot still goes to the same target.
    if (!projectile) {
        return;
    }
    projectile->SetTowerBonus(_bonus);
    // The remainder wraps the count round the list: with 3 targets, shots 0 to 4 go to targets 0,
    // 1, 2, 0 and 1. The list must hold at least one target.
    projectile->Start(projectile->Launch(muzzle, engine::At(_targets, _shots++ % engine::Count(_targets)),
                                         Damage, legacy::Projectile::StopDistance,
                                         battlefield::DamageType::Default));
}

void OldTowerRange::SetExplodes(bool explodes) {
    _bonus->TowerWeapon.DamageViewEffect =
        explodes ? legacy::DamageViewEffect::Explosion : legacy::DamageViewEffect::Default;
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

// Effects take colliders, not enemies, so one is collected from each target first. The effect gets
// the same base damage as a shot.
void OldTowerRange::Apply(const std::shared_ptr<legacy::ProjectileEffect>& effect) {
    legacy::ProjectileEffect::Targets colliders;
    for (const engine::Ref<battlefield::Enemy>& target : _targets) {
        colliders.push_back(target->Owner().Get<engine::Collider>());
    }
    Start(effect->ApplyTo(colliders, Damage));
}

}  // namespace devtools
