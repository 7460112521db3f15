/*
 * Switches a hint on or off as a whole: the subclass handles its panel, then the base switches the
 * extra objects to match. One subclass switches the object that owns its canvas, the other leaves
 * the change to its container.
 */
#include "Game/Legacy/Spells/SpellsUI/SpellUIView.h"

#include "Engine/Assets/Register.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Container.h"

namespace legacy {

ENGINE_REGISTER(StaticUIView)
ENGINE_REGISTER(SpellContainerUIView)

void SpellUIView::SetShown(bool isShown) {
    SetPanelShown(isShown);
    for (const engine::Ref<engine::SceneObject>& object : setActiveObjects) {
        object->SetActive(isShown);
    }
}

void StaticUIView::SetPanelShown(bool isShown) {
    canvas->Owner().SetActive(isShown);
}

void SpellContainerUIView::SetPanelShown(bool isShown) {
    container->SetShown(isShown);
}

}  // namespace legacy
