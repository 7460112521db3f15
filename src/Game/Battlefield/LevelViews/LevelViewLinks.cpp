/*
 * Adds the castle's health view to the level view's own list. LevelViewSpawner calls this for a
 * view placed in the scene as well as for a spawned one, which it initializes before handing it to
 * LevelViewLinksProvider.
 */
#include "Game/Battlefield/LevelViews/LevelViewLinks.h"

#include "Engine/Assets/Register.h"
#include "Engine/Physics/Collider.h"
#include "Game/Battlefield/Cameras/MapSquarePoints.h"
#include "Game/Battlefield/GameUnits/Castle/Castle.h"
#include "Game/Battlefield/GameUnits/Health.h"
#include "Game/Battlefield/GameUnits/HealthViews/HealthViewList.h"
#include "Game/Bonuses/MageEntrance/MageSpawnAnimation.h"
#include "Game/Casting/Tower/LookAtTargetComponent.h"
#include "Game/Casting/Tower/TargetDetector.h"
#include "Game/Casting/Tower/TowerView.h"

namespace battlefield {

ENGINE_REGISTER(LevelViewLinks)

void LevelViewLinks::Initialize(engine::Ref<HealthView> castleHealthView) {
    healthViewDynamicList->AddHealthView(castleHealthView);
}

}  // namespace battlefield
