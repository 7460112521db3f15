/*
 * Gathers the references that other systems need from a level view, so that they ask one component
 * instead of searching the scene. The getters only pass on what the fields hold; Initialize is the
 * one method that acts on a piece. LevelViewSpawner creates or adopts the component, and
 * LevelViewLinksProvider makes it reachable for the rest of the scene.
 */
#pragma once

#include "Engine/Scene/Component.h"

namespace bonuses {
// Forward declarations are enough here, as the class only stores and returns references; code that
// uses a piece must include its header.
class MageSpawnAnimation;
}  // namespace bonuses

namespace casting {
class LookAtTargetComponent;
class TargetDetector;
class TowerView;
}  // namespace casting

namespace engine {
// These declarations do not tell the compiler how the two colliders are related, so converting
// between them needs their full definitions.
class BoxCollider;
class Collider;
}  // namespace engine

namespace battlefield {

class Castle;
class Health;
class HealthView;
class HealthViewDynamicList;
class MapSquarePoints;

/// Sits at the top of a level view and hands out its pieces.
class LevelViewLinks final : public engine::Component {
public:
    /// Has the view show the castle's health.
    void Initialize(engine::Ref<HealthView> castleHealthView);

    // The namespace in the return type is needed: inside the class, the bare name MapSquarePoints
    // means this method, not the type. The same holds for the other getters named after a type.
    engine::Ref<battlefield::MapSquarePoints> MapSquarePoints() const { return mapSquarePoints; }
    // Held apart from the castle, so the health can be reached without going through Castle().
    engine::Ref<Health> CastleHealth() const { return castleHealth; }
    // May be empty, because the field behind it is optional; check it before use.
    engine::Ref<battlefield::Castle> Castle() const { return castle; }
    engine::Ref<casting::TowerView> TowerView() const { return towerView; }
    /// Where enemies appear.
    engine::Ref<engine::BoxCollider> SpawnCollider() const { return spawnCollider; }
    /// What enemies walk to and strike.
    engine::Ref<engine::Collider> CastleCollider() const { return castleCollider; }
    engine::Ref<casting::TargetDetector> TargetDetector() const { return targetDetector; }
    engine::Ref<casting::LookAtTargetComponent> LookAtTargetComponent() const {
        return lookAtTargetComponent;
    }
    // The same list that Initialize adds the castle's health view to.
    engine::Ref<battlefield::HealthViewDynamicList> HealthViewDynamicList() const {
        return healthViewDynamicList;
    }
    engine::Ref<bonuses::MageSpawnAnimation> MageSpawnAnimation() const { return mageSpawnAnimation; }

    /// Where the spells that travel over the ground start.
    engine::Ref<engine::Transform> MovingSpellSpawnPoint() const { return movingSpellSpawnPoint; }
    // This and the getters below give the transform itself, not a copied position, so a caller
    // reads where it stands at that moment.
    engine::Ref<engine::Transform> WindLeftPosition() const { return windLeftPosition; }
    engine::Ref<engine::Transform> WindRightPosition() const { return windRightPosition; }
    engine::Ref<engine::Transform> BeamLeftPosition() const { return beamLeftPosition; }
    engine::Ref<engine::Transform> BeamRightPosition() const { return beamRightPosition; }
    engine::Ref<engine::Transform> SpikyLogLeftPosition() const { return spikyLogLeftPosition; }
    engine::Ref<engine::Transform> SpikyLogRightPosition() const { return spikyLogRightPosition; }

private:
    engine::Ref<battlefield::MapSquarePoints> mapSquarePoints;
    engine::Ref<Health> castleHealth;
    // The one optional reference among these fields; a level view may leave it unset.
    engine::OptionalRef<battlefield::Castle> castle;
    engine::Ref<casting::TowerView> towerView;
    engine::Ref<engine::BoxCollider> spawnCollider;
    engine::Ref<engine::Collider> castleCollider;
    engine::Ref<casting::TargetDetector> targetDetector;
    engine::Ref<casting::LookAtTargetComponent> lookAtTargetComponent;
    engine::Ref<engine::Transform> movingSpellSpawnPoint;
    engine::Ref<engine::Transform> windLeftPosition;
    engine::Ref<engine::Transform> windRightPosition;
    engine::Ref<engine::Transform> beamLeftPosition;
    engine::Ref<engine::Transform> beamRightPosition;
    engine::Ref<engine::Transform> spikyLogLeftPosition;
    engine::Ref<engine::Transform> spikyLogRightPosition;
    engine::Ref<battlefield::HealthViewDynamicList> healthViewDynamicList;
    engine::Ref<bonuses::MageSpawnAnimation> mageSpawnAnimation;

    // Names each of the references above. A new field belongs here too if the engine is to know of
    // it, as with the other components' configured fields.
    ENGINE_FIELDS(LevelViewLinks, mageSpawnAnimation, mapSquarePoints, castleHealth, castle, towerView,
                  spawnCollider, castleCollider, targetDetector, lookAtTargetComponent, movingSpellSpawnPoint,
                  windLeftPosition, windRightPosition, beamLeftPosition, beamRightPosition,
                  spikyLogLeftPosition, spikyLogRightPosition, healthViewDynamicList)
};

}  // namespace battlefield
