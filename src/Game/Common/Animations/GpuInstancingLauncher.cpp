/*
 * Empties the referenced renderer's named parameters once, at creation, and does not touch it
 * afterwards.
 */
#include "Game/Common/Animations/GpuInstancingLauncher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Render/Renderer.h"

namespace common {

ENGINE_REGISTER(GpuInstancingLauncher)

void GpuInstancingLauncher::WhenCreated() {
    meshRenderer->ClearParameters();
}

}  // namespace common
