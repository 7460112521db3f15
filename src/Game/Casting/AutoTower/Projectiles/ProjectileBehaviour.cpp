#include "Game/Casting/AutoTower/Projectiles/ProjectileBehaviour.h"

#include "Engine/Physics/Collider.h"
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
    if (viewSettings.needRotateToFlyDirection) {
        ProjectileRotateToFlyDirection& rotation = *viewSettings.rotateToFlyDirection;
        isFlying ? rotation.StartRotate() : rotation.StopRotate();
    }
}

}  // namespace

void ProjectileBehaviour::Stop() {
    SetTriggerEnabled(false);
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
    ShowFlight(viewSettings, true);
    SetTriggerEnabled(true);
}

void ProjectileBehaviour::EndFlight(const ProjectileViewSettings& viewSettings) {
    ShowFlight(viewSettings, false);
    Stop();
}

void ProjectileBehaviour::OnContactBegin(engine::Ref<engine::Collider> other) {
    if (!_isInFlight || common::MathHelpers::InRange(GetTransform().Position(), GetStartPosition(), GetColliderRadius() + LaunchClearance)) {
        return;
    }
    const auto enemy = other->Owner().Get<battlefield::Enemy>();
    if (!enemy || enemy->IsAlive()) {
        Hit();
    }
}

}  // namespace casting
