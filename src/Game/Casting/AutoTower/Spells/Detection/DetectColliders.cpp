/*
 * Registers the six concrete detect colliders with the engine; their behaviour comes whole from
 * the header's class templates.
 */
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"

#include "Engine/Assets/Register.h"

namespace casting {

ENGINE_REGISTER(EnemyDetectCollider)
ENGINE_REGISTER(EffectsContainerDetectCollider)
ENGINE_REGISTER(PushingObjectDetectCollider)
ENGINE_REGISTER(BeamCollider)
ENGINE_REGISTER(SpikyLogCollider)
ENGINE_REGISTER(KatanaCollider)

}  // namespace casting
