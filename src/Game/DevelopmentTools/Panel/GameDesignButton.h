#pragma once

#include "Engine/Scene/Component.h"

namespace devtools {

/// Keeps the game-design panel's entry button from players. Nothing in the game shows it again.
class GameDesignButton final : public engine::Component {
private:
    void WhenCreated() override { button->SetActive(false); }

    engine::Ref<engine::SceneObject> button;

    ENGINE_FIELDS(GameDesignButton, button)
};

}  // namespace devtools
