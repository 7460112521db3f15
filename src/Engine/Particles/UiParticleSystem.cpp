/*
 * Ties the emitter's life to that of a canvas element, steps it on unscaled time and paints its
 * particles flat, through the painter's screen transform.
 */
#include "Engine/Particles/UiParticleSystem.h"

#include "Engine/Assets/Register.h"
#include "Engine/Core/Time.h"
#include "Engine/Particles/ParticlePainter.h"
#include "Engine/Ui/Painter.h"

namespace engine {

ENGINE_REGISTER(UiParticleSystem, &UiParticleSystem::Play, &UiParticleSystem::Stop, &UiParticleSystem::Emit)

void UiParticleSystem::Draw(ui::Painter& painter) {
    DrawList& list = painter.List();
    list.SetBlend(additive ? Blend::Additive : Blend::Alpha);
    PaintParticles(list, Particles(), Looks(), *this, ParticleView::Flat(painter.ToScreen()),
                   painter.Tinted(GetColor()));
    // The list goes on to serve other elements, so additive blending must not outlast this one.
    list.SetBlend(Blend::Alpha);
}

void UiParticleSystem::WhenEnabled() {
    Element::WhenEnabled();
    SwitchOn();
}

void UiParticleSystem::WhenDisabled() {
    SwitchOff();
    // Otherwise the way covered while switched off would count as one long move.
    _lastPlace.reset();
    Element::WhenDisabled();
}

void UiParticleSystem::LateUpdate() {
    if (ratePerDistance > 0) {
        if (_lastPlace) {
            // After a move of 10 to the right, unturned and unscaled, the old place lies at -10 in
            // local terms.
            Shift(GetTransform().ToLocal(*_lastPlace));
        }
        _lastPlace = GetTransform().Position();
    }
    Simulate(Time::UnscaledDelta(), *this);
}

EmitterPose UiParticleSystem::CurrentPose() const {
    return {.position = Vec3(GetRect().LocalRect().Center(), 0), .isFlat = true};
}

}  // namespace engine
