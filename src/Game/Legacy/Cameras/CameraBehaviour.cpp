/*
 * Hands the camera data to the locomotion before each move, so changes between frames take effect.
 */
#include "Game/Legacy/Cameras/CameraBehaviour.h"

#include "Engine/Assets/Register.h"

namespace legacy {

ENGINE_REGISTER(CameraBehaviour)

void CameraBehaviour::LateUpdate() {
    if (_locomotion) {
        _locomotion->SetData(data);
        _locomotion->Move();
    }
}

}  // namespace legacy
