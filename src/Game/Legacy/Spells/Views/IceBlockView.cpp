/*
 * Registers the ice block's view, whose own additions are the two visuals that it hands to its
 * victims.
 */
#include "Game/Legacy/Spells/Views/IceBlockView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Navigation/GroundFeature.h"
#include "Engine/Particles/ParticleSystem.h"
#include "Engine/Physics/Collider.h"
#include "Game/Casting/AutoTower/Spells/Detection/DetectColliders.h"
#include "Game/Casting/AutoTower/Views/SpellViewSizeController.h"

namespace legacy {

ENGINE_REGISTER(IceBlockView)

}  // namespace legacy
