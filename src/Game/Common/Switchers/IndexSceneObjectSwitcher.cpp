/*
 * Visits the whole list on every switch and activates the entry whose position equals the index.
 */
#include "Game/Common/Switchers/IndexSceneObjectSwitcher.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Checked.h"
#include "Engine/Core/Log.h"

namespace common {

ENGINE_REGISTER(IndexSceneObjectSwitcher, &IndexSceneObjectSwitcher::SetSceneObject)

void IndexSceneObjectSwitcher::SetSceneObject(int index) {
    // One guard spans the loop, so an error stops the remaining entries from being updated.
    engine::Guarded([&] {
        for (int i = 0; i < engine::Count(sceneObjects); ++i) {
            sceneObjects[i]->SetActive(i == index);
        }
    });
}

}  // namespace common
