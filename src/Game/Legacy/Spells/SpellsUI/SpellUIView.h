#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Game/Legacy/Spells/ISpell.h"

namespace casting {
class SpellProgression;
}

namespace ui {
class Canvas;
class Container;
}  // namespace ui

namespace legacy {

/// The base of the hints that show while a spell's card is selected.
class SpellUIView : public engine::Component {
public:
    virtual void Initialize(engine::Ref<ISpell>, engine::Ref<casting::SpellConfig>,
                            engine::Ref<casting::SpellProgression>) {}
    virtual void Show() { SetShown(true); }
    virtual void Hide() { SetShown(false); }

private:
    void SetShown(bool isShown);
    virtual void SetPanelShown(bool isShown) = 0;

    std::vector<engine::Ref<engine::SceneObject>> setActiveObjects;  // active only while it shows

    ENGINE_FIELDS(SpellUIView, setActiveObjects)
};

/// A hint that comes and goes at once.
class StaticUIView final : public SpellUIView {
private:
    void SetPanelShown(bool isShown) override;

    engine::Ref<ui::Canvas> canvas;

    ENGINE_FIELDS(StaticUIView, canvas)
};

/// A hint with an entrance of its own.
class SpellContainerUIView : public SpellUIView {
private:
    void SetPanelShown(bool isShown) final;

    engine::Ref<ui::Container> container;

    ENGINE_FIELDS(SpellContainerUIView, container)
};

}  // namespace legacy
