/*
 * Writes a fresh draw from the visual random source to the named parameter on each exit; an
 * animator without that parameter stays unchanged.
 */
#include "Game/Common/Animations/RandomParamChange.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Random.h"
#include "Game/Common/Animations/AnimatorUtility.h"

namespace common {

ENGINE_REGISTER(RandomParamChange)

void RandomParamChange::OnStateExit(engine::Animator& animator) {
    AnimatorUtility::SetIntegerSafe(animator, intParamName, engine::VisualRandom().Range(0, transitionCount));
}

}  // namespace common
