#pragma once

#include "Engine/Scene/Component.h"

namespace engine {
class ParticleEmitter;
}

namespace ui {
class Container;
}

namespace legacy {

/// A flash over a card that has been cast.
class DeckCardCastAnimator final : public engine::Component {
public:
    engine::Routine Animate();

private:
    engine::Ref<ui::Container> container;
    engine::Ref<engine::ParticleEmitter> particle;
    float delaySeconds = 1;

    ENGINE_FIELDS(DeckCardCastAnimator, container, particle, delaySeconds)
};

/// A glow that calls attention to a card.
class DeckCardHintAnimator final : public engine::Component {
public:
    void Play();
    void Stop();

private:
    engine::Ref<ui::Container> container;
    engine::Ref<engine::SceneObject> hintViewParent;
    engine::Ref<engine::ParticleEmitter> particle;

    ENGINE_FIELDS(DeckCardHintAnimator, container, hintViewParent, particle)
};

}  // namespace legacy
