/*
 * Enters a battlefield anchor in the shared registry on creation, unless its type is Undefined.
 */
#include "Game/Tutorial/Scenario/Anchors/SceneAnchor.h"

#include "Engine/Assets/Register.h"

namespace tutorial {

ENGINE_REGISTER(SceneAnchor)

void SceneAnchor::WhenCreated() {
    if (anchorType != SceneAnchorType::Undefined) {
        SceneAnchorService::Instance().Replace(this);
    }
}

}  // namespace tutorial
