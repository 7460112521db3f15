#pragma once

#include "Engine/Scene/Component.h"

namespace ui {
class Container;
}

namespace platform {

/// The form that asks for the player's consent. The only way out of it is an answer.
class ConsentForm final : public engine::Component {
public:
    /// Covers the game, through changes of scene too.
    static engine::Ref<ConsentForm> Open();

    void Accept() { Answer(true); }
    void Decline() { Answer(false); }

    /// Raised as the form begins to go, with true for consent.
    engine::Event<bool> answered;

private:
    void Answer(bool accepted);

    engine::Ref<ui::Container> window;

    ENGINE_FIELDS(ConsentForm, window)
};

}  // namespace platform
