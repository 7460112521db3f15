/*
 * Holds what all ways of flying share: the launch, the filter on contacts and the end. BeginFlight
 * records the start position and the enemies near it, then turns the trigger on. From then on
 * OnContactBegin passes the contacts that count to the derived class's Hit, until EndFlight or
 * Stop closes the flight.
 */
#include "Game/Casting/AutoTower/Projectiles/ProjectileBehaviour.h"

#include "Engine/Core/Checked.h"
#include "Engine/Physics/Physics.h"
#include "Game/Battlefield/Damage/TargetTagConstants.h"
#include "Game/Battlefield/GameUnits/Enemy.h"
#include "Game/Casting/AutoTower/Projectiles/ProjectileViewSettings.h"
#include "Game/Common/Helpers/MathHelpers.h"

namespace casting {

namespace {

constexpr float LaunchClearance = 0.3f;  // beyond the capsule's radius

void ShowFlight(const ProjectileViewSettings& viewSettings, bool isFlying) {
    for (const engine::Ref<engine::SceneObject>& object : viewSettings.autoShowHide) {
        object->SetActive(isFlying);
    }
    // The link is followed unchecked, so a view that needs rotation must have
    // `rotateToFlyDirection` set.
    if (viewSettings.needRotateToFlyDirection) {
        ProjectileRotateToFlyDirection& rotation = *viewSettings.rotateToFlyDirection;
        isFlying ? rotation.StartRotate() : rotation.StopRotate();
    }
}

}  // namespace

void ProjectileBehaviour::Stop() {
    SetTriggerEnabled(false);
    // With the flag cleared, OnContactBegin ignores any contact that is still reported afterwards.
    _isInFlight = false;
}

float ProjectileBehaviour::GetColliderRadius() const {
    return triggerCollider->Radius();
}

void ProjectileBehaviour::SetTriggerEnabled(bool isEnabled) {
    triggerCollider->SetEnabled(isEnabled);
}

void ProjectileBehaviour::BeginFlight(const ProjectileViewSettings& viewSettings) {
    _isInFlight = true;
    _startPosition = GetTransform().Position();
    // Emptied first, or enemies noted in an earlier flight could stay in the unfilled places and
    // be flown through in this one.
    _enemiesAtStart = {};
    // A capsule of radius 0.5 takes in the enemies within 0.8 of the start. The array has room for
    // eight; for others the distance check in IsAtStart remains.
    engine::Physics::OverlapSphere(_startPosition, GetColliderRadius() + LaunchClearance, _enemiesAtStart,
                                   battlefield::TargetTagConstants::EnemyLayerMask());
    ShowFlight(viewSettings, true);
    // Comes last, so that the first contact already finds the start position and the list filled
    // in.
    SetTriggerEnabled(true);
}

void ProjectileBehaviour::EndFlight(const ProjectileViewSettings& viewSettings) {
    ShowFlight(viewSettings, false);
    // Stop is virtual, so this also ends what the derived class has running.
    Stop();
}

void ProjectileBehaviour::OnContactBegin(engine::Ref<engine::Collider> other) {
    if (!_isInFlight || IsAtStart(other)) {
        return;
    }
    const auto enemy = other->Owner().Get<battlefield::Enemy>();
    // Whatever is not an enemy counts as a hit, while a dead enemy is flown through.
    if (!enemy || enemy->IsAlive()) {
        Hit();
    }
}

// The distance flown will not do alone: one long frame can carry a projectile out of the clearance before its
// contact with the enemy that it came from is reported.
bool ProjectileBehaviour::IsAtStart(engine::Ref<engine::Collider> other) const {
    return engine::Contains(_enemiesAtStart, other) ||
           common::MathHelpers::InRange(GetTransform().Position(), GetStartPosition(),
                                        GetColliderRadius() + LaunchClearance);
}

}  // namespace casting
