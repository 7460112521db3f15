#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Render/Sprite.h"
#include "Engine/Scene/Component.h"

namespace common {
class SpriteImageSwitcher;
}

namespace ui {
class Button;
class Container;
class Image;
class Text;
}  // namespace ui

namespace legacy {

enum class RestartState { Disabled = 0, Enabled = 1, MustRestart = 2 };

/// The button that starts a board quest over, for a price in health. It begins switched off.
class HealthRestartButtonView final : public engine::Component {
public:
    void Initialize(bool activateRestartButtonOnlyOnWrongMove, int restartHealthCost);
    void SetViewState(RestartState state);
    void SetInteractable(bool isInteractable);
    /// Tells the player that nothing else is left to do.
    void Highlight();
    void Restart() { OnRestart.Raise(); }

    engine::Event<> OnRestart;

private:
    void FirstUpdate() override { SetInteractable(false); }
    void ShowInteractable();

    engine::Ref<ui::Container> highlightContainer;
    engine::Ref<ui::Button> uiButton;
    engine::Ref<ui::Image> bg;
    engine::Ref<common::SpriteImageSwitcher> iconSwitcher;
    engine::Sprite bgEnabled;
    engine::Sprite bgDisabled;
    engine::Sprite bgMustRestart;
    engine::Ref<ui::Text> restartCostField;
    bool _activateRestartButtonOnlyOnWrongMove = false;

    ENGINE_FIELDS(HealthRestartButtonView, highlightContainer, uiButton, bg, iconSwitcher, bgEnabled,
                  bgDisabled, bgMustRestart, restartCostField)
};

}  // namespace legacy
