/*
 * Turns a card's effect on and off by switching its container, its scene object and its emitter
 * together. The cast flash times itself within a routine, while the hint lasts until it is
 * stopped.
 */
#include "Game/Legacy/Spells/Animations/DeckCardAnimators.h"

#include "Engine/Assets/Register.h"
#include "Engine/Particles/ParticleEmitter.h"
#include "Engine/Ui/Container.h"

namespace legacy {

ENGINE_REGISTER(DeckCardCastAnimator)
ENGINE_REGISTER(DeckCardHintAnimator, &DeckCardHintAnimator::Play, &DeckCardHintAnimator::Stop)

engine::Routine DeckCardCastAnimator::Animate() {
    const engine::Ref<engine::SceneObject> sparks = particle.Cast<engine::Component>()->Owner();
    container->Show();
    // The object is active before its emitter plays, and stays so until the emitter has been told
    // to stop.
    sparks->SetActive(true);
    particle->Play();
    co_await engine::Seconds(delaySeconds);
    container->Hide();
    particle->Stop();
    sparks->SetActive(false);
}

void DeckCardHintAnimator::Play() {
    container->Show();
    hintViewParent->SetActive(true);
    particle->Play();
}

void DeckCardHintAnimator::Stop() {
    container->Hide();
    particle->Stop();
    hintViewParent->SetActive(false);
}

}  // namespace legacy
