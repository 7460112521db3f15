/*
 * Lets parts of a ribbon follow the match result without the ribbon knowing what they change. The
 * ribbon calls `SetState` on the base; one kind of switcher toggles objects, while the template
 * looks up a value for the view and leaves its use to the derived class.
 */
#pragma once

#include "Engine/Core/Checked.h"
#include "Engine/Ui/Image.h"
#include "Game/Legacy/MatchScreens/GameOverPlayerRibbon.h"

namespace legacy {

/// A piece of a player's ribbon that looks different after a win, a loss and a draw.
class AbstractGameOverRibbonSwitcher : public engine::Component {
public:
    // May be called again with another view, so an implementation must also undo the look it gave
    // before.
    virtual void SetState(PlayerRibbonView view) = 0;

    void SetWin() { SetState(PlayerRibbonView::Win); }
    void SetLose() { SetState(PlayerRibbonView::Lose); }
    void SetDraw() { SetState(PlayerRibbonView::Draw); }
};

class ObjectGameOverRibbonSwitcher final : public AbstractGameOverRibbonSwitcher {
public:
    void SetState(PlayerRibbonView view) override;

private:
    engine::OptionalRef<engine::SceneObject> WinObject;
    engine::OptionalRef<engine::SceneObject> LoseObject;
    engine::OptionalRef<engine::SceneObject> DrawObject;

    ENGINE_FIELDS(ObjectGameOverRibbonSwitcher, WinObject, LoseObject, DrawObject)
};

/// Applies the first value that is paired with the view.
template <class T>
class SelectGameOverRibbonSwitcher : public AbstractGameOverRibbonSwitcher {
public:
    struct ViewPair {
        T Object;
        // Defaults to `Win`, the enum's zero value.
        PlayerRibbonView View{};

        ENGINE_FIELDS(ViewPair, Object, View)
    };

    // Final, so derived classes differ only in `Apply` and `NotFound`.
    void SetState(PlayerRibbonView view) final {
        const ViewPair* found =
            engine::FindIf(pairs, [view](const ViewPair& pair) { return pair.View == view; });
        // With pairs for `Win` and `Lose` only, a draw ends in `NotFound`.
        found ? Apply(found->Object) : NotFound();
    }

private:
    virtual void Apply(const T& value) = 0;
    // Does nothing by default, so the look set last remains.
    virtual void NotFound() {}

    std::vector<ViewPair> pairs;

    ENGINE_FIELDS(SelectGameOverRibbonSwitcher, pairs)
};

// Takes any `ui::Element`, so texts can be coloured as well as images.
class ColorGameOverRibbonSwitcher final : public SelectGameOverRibbonSwitcher<engine::Color> {
    void Apply(const engine::Color& value) override { graphic->SetColor(value); }

    engine::Ref<ui::Element> graphic;

    ENGINE_FIELDS(ColorGameOverRibbonSwitcher, graphic)
};

class ImageGameOverRibbonSwitcher final : public SelectGameOverRibbonSwitcher<engine::Sprite> {
    void Apply(const engine::Sprite& value) override { image->SetSprite(value); }

    engine::Ref<ui::Image> image;

    ENGINE_FIELDS(ImageGameOverRibbonSwitcher, image)
};

}  // namespace legacy
