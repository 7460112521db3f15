#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Scene/Component.h"

namespace ui {
class Container;
}

namespace legacy {

/// A label that shows on the player's side of the board or on the opponent's, one at a time.
class PlayerOrOpponentView : public engine::Component {
public:
    /// These only warn while a label is shown.
    void ShowPlayer() { ShowOnce(playerContainer, "ShowPlayer"); }
    void ShowOpponent() { ShowOnce(opponentContainer, "ShowOpponent"); }
    void HideCurrent();

    bool Shown() const { return _shown; }

protected:
    virtual void Show(engine::Ref<ui::Container> container);

    engine::Ref<ui::Container> _currentShownContainer;

private:
    void ShowOnce(engine::Ref<ui::Container> container, std::string_view caller);

    engine::Ref<ui::Container> playerContainer;
    engine::Ref<ui::Container> opponentContainer;
    bool _shown = false;

    ENGINE_FIELDS(PlayerOrOpponentView, playerContainer, opponentContainer)
};

class ChecksLabelsView final : public PlayerOrOpponentView {};

/// The mate labels, which also shade the board.
class MateView final : public PlayerOrOpponentView {
public:
    engine::Event<> CurrentMateHidden;

private:
    void Show(engine::Ref<ui::Container> container) override;
    void OnCurrentHidden() { CurrentMateHidden.Raise(); }

    engine::Ref<ui::Container> bgShadows;

    ENGINE_FIELDS(MateView, bgShadows)
};

}  // namespace legacy
