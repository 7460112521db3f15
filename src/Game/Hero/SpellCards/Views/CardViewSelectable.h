#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace ui {
class DrawOrder;
class Toggle;
}  // namespace ui

namespace hero {

class ISelectable {
public:
    virtual ~ISelectable() = default;

    virtual void Select() = 0;
    virtual void Deselect(bool triggerAction) = 0;
    virtual void SetInteractable(bool interactable) = 0;
};

/// Lifts a tapped card above its neighbours and shows its highlight.
class CardViewSelectable final : public engine::Component, public ISelectable {
public:
    void Select() override;
    void Deselect(bool triggerAction) override;
    void SetInteractable(bool interactable) override;

    /// Tells whether it is now selected.
    engine::Event<bool> ToggleSelection;

private:
    void WhenEnabled() override;
    void ShowSelected(bool isSelected);

    engine::Ref<ui::DrawOrder> canvas;
    engine::Ref<ui::Toggle> toggle;
    engine::Ref<engine::SceneObject> selection;

    ENGINE_FIELDS(CardViewSelectable, canvas, toggle, selection)
};

}  // namespace hero
